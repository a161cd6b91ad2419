#!/usr/bin/env bash
# The program records a session played with real X mouse clicks and keys:
# --record writes it when the window closes, F12 writes the session so far
# into the save folder and names the file in the log; zephtara-run replays
# both in every update order and they pass, and so does the window's
# --script. Runs under a virtual display.
#   record_in_window.sh ZEPHTARA ZEPHTARA_RUN WORK_DIR
set -euo pipefail
game=$1 runner=$2 work=$3
rm -rf "$work"
mkdir -p "$work/save"

"$game" --windowed 270x480 --data-dir "$work/save" --record "$work/session.scn" 2>"$work/game.log" &
pid=$!
window=$(timeout 60 xdotool search --sync --name '^Zephtara$' | head -1)
sleep 2
# The window is 270 x 480, a quarter of the canvas: window x = canvas x / 4,
# window y = (1920 - canvas y) / 4.
xdotool mousemove --window "$window" 135 262 click 1   # the title's New Game (540, 870)
sleep 2
xdotool mousemove --window "$window" 189 412 click 1   # turn right (755, 270)
sleep 1.5
xdotool windowfocus --sync "$window" key Right
sleep 1.5
xdotool key F12
sleep 1
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || { cat "$work/game.log"; echo "FAILED: the game exited with status $status"; exit 1; }

report=$(sed -n 's/^.*session written to //p' "$work/game.log")
[[ -f "$report" && $(dirname "$report") == "$work/save" ]] || { cat "$work/game.log"; echo "FAILED: no report in the save folder"; exit 1; }
# Two turns right from the first viewpoint.
grep -qx 'expect store Key_Now_cameraPosNum 2' "$work/session.scn" || { cat "$work/session.scn"; echo "FAILED: the turns are not in the recording"; exit 1; }
grep -qx 'click /Canvas/ButtonR' "$work/session.scn" || { cat "$work/session.scn"; echo "FAILED: the key's click is not in the recording"; exit 1; }
for order in scene reverse shuffle:7 shuffle:4242; do
  "$runner" --quiet --order "$order" "$work/session.scn" "$report"
done
# And in the window, as the player would watch it.
"$game" --windowed 270x480 --script "$work/session.scn" 2>"$work/replay.log" | grep -q "session.scn: passed" ||
  { cat "$work/replay.log"; echo "FAILED: the recording does not pass in the window"; exit 1; }
echo "PASSED"
