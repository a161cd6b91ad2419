#!/usr/bin/env bash
# A play that breaks an invariant exits with status 1, names it, and writes a
# script that zephtara-run fails on the same invariant.
#   failure_reproduces.sh RANDOM_PLAY ZEPHTARA_RUN STORE WORK_DIR
set -uo pipefail
player=$1 runner=$2 store=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
"$player" --seed 9 --actions 100 --store "$store" --failure "$work/failure.scn" >"$work/play.txt" 2>&1
status=$?
cat "$work/play.txt"
[[ $status -eq 1 ]] || { echo "FAILED: the play exited with status $status"; exit 1; }
grep -q "FAILED after .* actions: a consumed item is held again" "$work/play.txt" || { echo "FAILED: no broken invariant named"; exit 1; }
"$runner" --quiet "$work/failure.scn" >"$work/replay.txt" 2>&1
status=$?
cat "$work/replay.txt"
[[ $status -eq 1 ]] || { echo "FAILED: the script exited with status $status"; exit 1; }
grep -q 'expected store Key_Get_Item to hold "", found "Key_A"' "$work/replay.txt" || { echo "FAILED: the script fails otherwise"; exit 1; }
echo "PASSED"
