#!/usr/bin/env bash
# Generates the game's short sound cues with sox into assets/sounds (or the
# folder given), as mono WAV files at 22 kHz. The noise is seeded (-R), so the
# same sox makes the same files. The music is made by tools/make-music.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/assets/sounds}
mkdir -p "$out"
rate=22050
gen() { sox -R -V1 -n -r "$rate" -c 1 -b 16 "$@"; }

# se01: an item is taken, the right item is accepted, a tap opens: a bright rising chime.
gen "$out/se01.wav" synth 0.12 pluck E5 synth 0.12 sine mix E5 : synth 0.32 pluck B5 synth 0.32 sine mix B5 \
  fade 0 0.32 0.25 gain -n -3 reverb 30 norm -2
# se02: an opening or a mechanism stage is reached: stone grinding under a warm open chord.
gen "$out/se02.wav" synth 0.7 brownnoise lowpass 300 fade 0.02 0.7 0.3 gain -6 : \
  synth 0.9 pluck C4 pluck G4 pluck C5 fade 0 0.9 0.6 gain -n -3 norm -2
# se03: wrong item, still locked, wrong code: a dull low double buzz going down.
gen "$out/se03.wav" synth 0.12 square 196 lowpass 900 fade 0 0.12 0.03 : synth 0.05 sine 0 gain -60 : \
  synth 0.18 square 147 lowpass 700 fade 0 0.18 0.08 norm -3
# se04: a puzzle-panel control is pressed: a short wooden tick.
gen "$out/se04.wav" synth 0.05 pluck A5 highpass 400 fade 0 0.05 0.04 norm -3
# se05: a warp: a rising shimmering sweep.
gen "$out/se05.wav" synth 1.0 sine 200-1600 synth 1.0 sine amod 7 fade 0.1 1.0 0.5 phaser 0.8 0.74 3 0.4 0.5 -t \
  reverb 50 norm -3
# se06: the elevator starts: a mechanical clunk, then a low hum that rises.
gen "$out/se06.wav" synth 0.08 brownnoise lowpass 500 fade 0 0.08 0.06 : synth 1.0 sawtooth 55-80 lowpass 400 \
  fade 0.2 1.0 0.3 norm -3
