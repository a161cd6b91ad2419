#!/usr/bin/env bash
# Fails when a layer includes a file of a layer above it: engine/ knows
# nothing of game/ or app/, and game/ nothing of app/ or of the desktop
# backend (engine/desktop/). Names the file, the line and the include of each.
# Checks the source tree given (default: this one).
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

status=0
# check LAYER ABOVE...: no file of LAYER includes one of ABOVE, by its path
# from the source root or relative to the file (../../game/...).
check() {
  local layer=$1
  shift
  [[ -d "$root/$layer" ]] || return 0
  local above
  above=$(IFS='|' && echo "$*")
  local hits
  hits=$(cd "$root" && grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](\.\./)*($above)/" "$layer" | sort || true)
  [[ -z "$hits" ]] && return 0
  local file line text
  while IFS=: read -r file line text; do
    echo "$file:$line: $layer/ must not include ${above//|// or }/: $text" >&2
  done <<<"$hits"
  status=1
}

check engine game app
check game app engine/desktop
exit $status
