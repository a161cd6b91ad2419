#!/usr/bin/env bash
# Builds everything and runs every test: once in a normal build, once built
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"

jobs=${ZEPH_JOBS:-$(nproc)}
werror=${CI:+ON}
run_suite() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja -DZEPH_WERROR="${werror:-OFF}" "$@" >/dev/null
  ninja -C "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== tests"
run_suite "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The second build uses clang, so that both compilers see every warning.
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer (clang)"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DZEPH_SANITIZE=ON -DZEPH_FUZZ=ON -DZEPH_BENCH=OFF
