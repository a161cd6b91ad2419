#!/usr/bin/env bash
# Builds the game and runs it. Until the desktop window exists, this plays the
# sample scene through the headless runner and prints what happens.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$root/build/release" zephtara-run
exec "$root/build/release/app/zephtara-run" --scenes "$root/tests/fixtures/sample" --assets "$root/tests/fixtures/sample" "$root/tests/fixtures/sample/demo.scn" "$@"
