#!/usr/bin/env bash
# Takes a screenshot of every viewpoint of the game scene's rooms, with every
# door opened, under a virtual display: OUTDIR/rROOMvVIEW.png (518x921).
#
#   tools/room-shots.sh OUTDIR [ROOM...]     # rooms by number, default all fifteen
#
# Needs a build in build/release and xvfb-run; each shot uses a store of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${ZEPH_BUILD:-$root/build/release}
[[ $# -ge 1 ]] || { echo "usage: $0 OUTDIR [ROOM...]" >&2; exit 2; }
out=$1
shift
rooms=("$@")
[[ ${#rooms[@]} -gt 0 ]] || rooms=(0 1 2 3 4 5 6 7 8 9 10 11 12 13 14)
doors="Door_A_A1/Door_A_B/Door_B_B2/Door_B_B1/Door_B_C/Door_C_C1/Door_C_C2/Door_C_D/Door_D_D1/Door_D_E/Door_D_D2/Door_E_E1/Door_E1_EV/Door_EV_E2"
mkdir -p "$out"

shoot() {
  local room=$1 view=$2 dir upper=0
  dir=$(mktemp -d)
  # The lift waits at the stop of the viewpoint; the burial chamber is reached from the upper one.
  if [[ $room == 14 || ($room == 13 && $view -lt 2) ]]; then upper=1; fi
  printf 'store Key_Now_roomNum %s\nstore Key_Now_cameraPosNum %s\nstore Key_Open_Door "%s"\nstore Key_Now_EvPos1 %s\nstore-flush\n' \
    "$room" "$view" "$doors" "$upper" >"$dir/place.scn"
  "$bin/app/zephtara-run" --quiet --data-dir "$dir" "$dir/place.scn" >/dev/null
  LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$bin/zephtara" --scene MainScene --data-dir "$dir" --screenshot "$out/r${room}v${view}.png" --frames 20 >/dev/null 2>&1
  rm -rf "$dir"
}
export -f shoot
export bin doors out
# shellcheck disable=SC2016  # the inner shell expands its own arguments
for room in "${rooms[@]}"; do for view in 0 1 2 3; do echo "$room $view"; done; done |
  xargs -P "${ZEPH_JOBS:-4}" -n 2 bash -c 'shoot "$0" "$1"'
