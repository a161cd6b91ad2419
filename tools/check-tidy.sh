#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over every source file of the
# tree in a build's compile_commands.json (default build/release, configured
# first), ZEPH_JOBS at a time. Fails on any finding, naming its file and line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
jobs=${ZEPH_JOBS:-$(nproc)}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
database=$build/compile_commands.json
if [[ ! -f "$database" ]]; then
  echo "error: $database is missing: configure the build first" >&2
  exit 1
fi

# The tree's own sources, not what the build generates.
python3 - "$database" "$root" "$build" <<'PY' |
import json, os, sys
database, root, build = (os.path.realpath(a) for a in sys.argv[1:])
files = set()
for entry in json.load(open(database)):
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(root + os.sep) and not path.startswith(build + os.sep):
        files.add(path)
for path in sorted(files):
    sys.stdout.write(path + "\0")
PY
  xargs -0 -r -n 1 -P "$jobs" sh -c '
    out=$("$0" -p "$1" --quiet "$2" 2>&1) && exit 0
    printf "%s\n" "$out" | grep -v "^[0-9]* warnings\? generated\.$" >&2
    exit 1' "$tidy" "$build"
