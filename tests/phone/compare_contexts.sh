#!/bin/sh
# One frame of a scene drawn on an OpenGL 3.3 core context and on an OpenGL ES
# 3.0 context, each from an empty store, and the two screenshots compared.
#   compare_contexts.sh ZEPHTARA SCREENSHOT_DIFF OUT_DIR FRAMES GAME_OPTION...
set -eu
game=$1 diff=$2 out=$3 frames=$4
shift 4
rm -rf "$out"
mkdir -p "$out/gl-data" "$out/es-data"
"$game" "$@" --windowed 540x960 --data-dir "$out/gl-data" --frames "$frames" --screenshot "$out/gl.png"
"$game" --gles "$@" --windowed 540x960 --data-dir "$out/es-data" --frames "$frames" --screenshot "$out/es.png"
# A pixel differs when a channel lies more than 24 of 255 levels apart; at most 0.1% may.
"$diff" "$out/gl.png" "$out/es.png" 24 0.001
