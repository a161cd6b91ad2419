#!/usr/bin/env bash
# Generates the game's sounds with sox into assets/sounds (or the folder given):
# the seven cues as short WAV files and the room music and the ending music as
# short Ogg Vorbis loops, all mono at 22 kHz. The noise is seeded (-R), so the
# same sox makes the same files.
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

# Music: short seamless loops, one mood per group of rooms.
loop() {
  local file=$1
  shift
  sox -R -V1 -n -r "$rate" -c 1 -C 2 "$out/$file" "$@"
}
# Rooms 0 and 2: a calm A minor drone with a slow pulse.
loop bgm1.ogg synth 8 sine A2 sine E3 sine C4 tremolo 0.25 40 lowpass 1200 gain -n -6 fade 0.05 8 0.05 reverb 40
# Rooms 4 and 6: D dorian, brighter, plucked.
loop bgm2.ogg synth 1 pluck D4 : synth 1 pluck F4 : synth 1 pluck A4 : synth 1 pluck B4 : \
  synth 1 pluck A4 : synth 1 pluck F4 : synth 1 pluck E4 : synth 1 pluck C4 gain -n -8 reverb 60
# Room 8: deep and uneasy, a low beating pair.
loop bgm3.ogg synth 8 sine 55 sine 57.5 sine 110 tremolo 0.5 30 lowpass 600 gain -n -6 fade 0.05 8 0.05
# Every other room: an E phrygian pad with a faint wind.
loop bgm4.ogg synth 8 sine E3 sine F3 sine B3 pinknoise tremolo 0.125 60 lowpass 1500 gain -n -8 fade 0.05 8 0.05 \
  reverb 50
# The ending: a bright rising arpeggio in C major that settles.
loop bgm01.ogg synth 0.5 pluck C4 : synth 0.5 pluck E4 : synth 0.5 pluck G4 : synth 0.5 pluck C5 : \
  synth 0.5 pluck E5 : synth 0.5 pluck G5 : synth 3 pluck C5 pluck E5 pluck G5 pluck C6 fade 0 3 2.5 gain -n -4 reverb 50
