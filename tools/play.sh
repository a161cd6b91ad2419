#!/usr/bin/env bash
# Builds the game and opens it in a window. Options go to the game
# (./tools/play.sh --help lists them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$root/build/release" zephtara
exec "$root/build/release/zephtara" "$@"
