#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run, when any
# is missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  # toolchain
  g++ clang cmake ninja-build pkg-config
  # format and lint checks (check-tidy.sh reads the build's compile commands with python3)
  clang-format clang-tidy python3
  # engine libraries
  libglm-dev libyaml-dev libyaml-cpp-dev libsqlite3-dev
  # desktop: window, OpenGL, text, pictures, sound, fonts
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libpango1.0-dev libcairo2-dev librsvg2-dev fonts-noto-cjk
  # tests and benchmarks (the window is tested under Xvfb with Mesa's software renderer, clicked by xdotool)
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth libgl1-mesa-dri xdotool
  # sound assets are generated with sox
  sox
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
