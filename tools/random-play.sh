#!/usr/bin/env bash
# Plays the game at random for a long time: RUNS plays of ACTIONS actions each
# (default 4 of 200000), each with a new seed, from an empty store, from the
# title and from the stores in the middle of the game in turn, under changing
# update orders. Stops at the first failure, whose script reproduces it
# (zephtara-run FILE). Builds the release build first.
#   tools/random-play.sh [ACTIONS] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
actions=${1:-200000}
runs=${2:-4}
build="$root/build/release"
"$root/tools/install-deps.sh"
[[ -f "$build/build.ninja" ]] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" -j "${ZEPH_JOBS:-4}" zephtara-random-play
player="$build/app/zephtara-random-play"

starts=(
  ""
  "--start OpeningScene"
  "--store $root/tests/random_play/mid_game.scn"
  "--store $root/tests/scenarios/main/walk_through.scn"
)
orders=(scene reverse shuffle:7 shuffle:4242)
out="$build/random-play"
mkdir -p "$out"
for ((run = 0; run < runs; ++run)); do
  seed=$(( (RANDOM << 15 | RANDOM) % 1000000000 ))
  start=${starts[run % ${#starts[@]}]}
  order=${orders[run % ${#orders[@]}]}
  echo "== play $((run + 1)) of $runs: seed $seed, order $order ${start:+($start)}"
  # shellcheck disable=SC2086 # the start is words on purpose
  "$player" --seed "$seed" --actions "$actions" --order "$order" --failure "$out/random-play-$seed.scn" $start
done
