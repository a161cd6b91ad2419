#!/usr/bin/env bash
# Makes the game's music into assets/sounds (or the folder given): the four
# room pieces bgm1..bgm4, each a seamless loop of over a minute, and the ending
# piece bgm01, played once. tools/make-music.py writes the scores as MIDI,
# FluidSynth plays them with the General MIDI sound font, sox adds the room and
# the level and encodes Ogg Vorbis, stereo at 44.1 kHz, the rate the game's
# mixer runs at, so a loop is played back sample for sample as made.
#
# Only for making the files, not for building or testing the game:
#   apt-get install fluidsynth fluid-soundfont-gm sox libsox-fmt-base python3
# The same packages make the same files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/assets/sounds}
font=${SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
rate=44100
quality=3
# Loudness of every piece, K-weighted, in dB below full scale: well under the
# cues, which peak at -2 to -3 dB.
loudness=-18

for tool in fluidsynth sox python3; do
  command -v "$tool" >/dev/null || { echo "error: $tool is missing (see the head of $0)" >&2; exit 1; }
done
[[ -r "$font" ]] || { echo "error: the sound font $font is missing (fluid-soundfont-gm, or set SOUND_FONT)" >&2; exit 1; }
mkdir -p "$out"
# sox, telling only of failures: FluidSynth's float WAV files make it warn.
sox() { command sox -V1 "$@"; }
# MUSIC_WORK keeps the scores and the renders in the folder it names.
if [[ -n ${MUSIC_WORK:-} ]]; then
  work=$MUSIC_WORK
  mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi

# The room: a reverb without modulation, so a loop stays a loop through it.
room=(reverb 45 50 90 100 20 -4)

# K-weighted loudness of a file (both channels summed, no gating) and its peak.
measure() {
  sox "$1" -n highpass 38 0.5q treble 4 1681 0.71q stats 2>&1 | awk '
    /^RMS lev dB/ { if (NF > 4) { l = $5; r = $6 } else { l = $4; r = -200 } }
    END { printf "%.2f\n", -0.691 + 10 * log(10 ^ (l / 10) + 10 ^ (r / 10)) / log(10) }'
}
peak() { sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'; }

# The gain that brings a rendered piece to the common loudness, its peak kept under -1 dB.
level_gain() {
  awk -v want="$loudness" -v have="$(measure "$1")" -v pk="$(peak "$1")" \
    'BEGIN { g = want - have; if (pk + g > -1) g = -1 - pk; printf "%.2f\n", g }'
}

report() {
  echo "$(basename "$1"): $(soxi -D "$1") s, loudness $(measure "$1") dB, peak $(peak "$1") dB, $(du -k "$1" | cut -f1) kB$2"
}

# The step from the last frame of a file to its first, per channel, in 16-bit units.
wrap_step() {
  local file=$1 frames=$2
  shift 2
  { sox "$file" -t dat - "$@" trim 0 1s; sox "$file" -t dat - "$@" trim "$((frames - 1))s"; } |
    awk '!/^;/ { n++; l[n] = $2; r[n] = $3 } END { printf "%d %d\n", (l[1] - l[2]) * 32768, (r[1] - r[2]) * 32768 }'
}

# Encodes a loop. Vorbis, being lossy, leaves a small error of its own at each
# end of the file, and the two do not match; so of sixteen starts within the
# first 22 ms of the loop the one is kept whose decoded wrap is closest to the
# true one.
encode_loop() {
  local wav=$1 ogg=$2 frames=$3 gain best=-1 best_error shift
  gain=$(level_gain "$wav")
  for shift in $(seq 0 64 960); do
    sox "$wav" "$wav" "$work/turned.wav" trim "${shift}s" "${frames}s"
    sox -R "$work/turned.wav" -C "$quality" "$work/turned.ogg" gain "$gain"
    local error
    error=$(printf '%s %s\n' "$(wrap_step "$work/turned.wav" "$frames" gain "$gain")" \
      "$(wrap_step "$work/turned.ogg" "$frames")" |
      awk '{ l = $3 - $1; r = $4 - $2; l = l < 0 ? -l : l; r = r < 0 ? -r : r; print (l > r ? l : r) }')
    if ((best < 0 || error < best_error)); then
      best=$shift
      best_error=$error
      mv "$work/turned.ogg" "$ogg"
    fi
  done
  report "$ogg" ", starting $best frames in, wrap $best_error off the true step"
}

python3 "$root/tools/make-music.py" "$work" | while read -r name kind start_ms length_ms; do
  fluidsynth -q -n -i -R 0 -C 0 -g 0.5 -r "$rate" -O float -T wav -F "$work/$name.wav" "$font" "$work/$name.mid" \
    >/dev/null
  start=$((start_ms * rate / 1000))
  frames=$((length_ms * rate / 1000))
  if [[ $kind == loop ]]; then
    # The score was played three times; the middle copy is the loop. The room
    # is added to three copies of it and the middle one kept again, so that
    # the echo of its end sounds at its start.
    sox "$work/$name.wav" "$work/$name-cycle.wav" trim "${start}s" "${frames}s"
    sox "$work/$name-cycle.wav" "$work/$name-cycle.wav" "$work/$name-cycle.wav" "$work/$name-room.wav" \
      "${room[@]}" trim "${frames}s" "${frames}s"
    encode_loop "$work/$name-room.wav" "$out/$name.ogg" "$frames"
  else
    # Played once: three more seconds for the last chord, which fades out.
    sox "$work/$name.wav" "$work/$name-room.wav" trim "${start}s" "$((frames + 3 * rate))s" "${room[@]}" \
      fade t 0 "$((frames + 3 * rate))s" "$((5 * rate))s"
    sox -R "$work/$name-room.wav" -C "$quality" "$out/$name.ogg" gain "$(level_gain "$work/$name-room.wav")"
    report "$out/$name.ogg" ""
  fi
done
