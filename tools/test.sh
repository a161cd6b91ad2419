#!/usr/bin/env bash
# Checks the layering, the formatting and clang-tidy's findings, then builds
# everything and runs every test: once in a normal build, once built with
# AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   --skip-checks   leave out the layering, format and clang-tidy checks
#                   (never in CI, where CI is set)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

checks=1
for arg in "$@"; do
  case $arg in
    --skip-checks) checks=0 ;;
    *)
      echo "usage: $0 [--skip-checks]" >&2
      exit 2
      ;;
  esac
done
if [[ -n "${CI:-}" && $checks == 0 ]]; then
  echo "--skip-checks is ignored in CI: the checks run" >&2
  checks=1
fi

"$root/tools/install-deps.sh"

jobs=${ZEPH_JOBS:-$(nproc)}
export ZEPH_JOBS=$jobs
werror=${CI:+ON}
configure() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja -DZEPH_WERROR="${werror:-OFF}" "$@" >/dev/null
}
run_suite() {
  local dir=$1
  ninja -C "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

release=$root/build/release
configure "$release" -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [[ $checks == 1 ]]; then
  echo "== layering"
  "$root/tools/check-layers.sh"
  echo "== format"
  "$root/tools/check-format.sh"
  echo "== clang-tidy"
  "$root/tools/check-tidy.sh" "$release"
fi

echo "== tests"
run_suite "$release"
# The second build uses clang, so that both compilers see every warning. It is
# a Debug build: the engine's assertions are on.
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer (clang)"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
sanitize=$root/build/sanitize
configure "$sanitize" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DZEPH_SANITIZE=ON -DZEPH_FUZZ=ON \
  -DZEPH_BENCH=OFF
run_suite "$sanitize"
