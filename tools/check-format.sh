#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format makes of it
# with the committed .clang-format, naming each difference. Fix with
# clang-format -i on the files named.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=$(command -v clang-format-14 || command -v clang-format)

# Tracked files, and new ones not yet added.
git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.cc' '*.h' '*.hpp' |
  xargs -0 -r sh -c 'for f; do [ -f "$f" ] && printf "%s\0" "$f"; done' sh |
  xargs -0 -r "$format" --dry-run --Werror
