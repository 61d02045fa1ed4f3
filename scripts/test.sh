#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# --sanitize builds into build-sanitize/ with AddressSanitizer and UndefinedBehaviorSanitizer.
# JOBS (default: one per core) sets how many jobs build and test. With g++ 12, the compiler CI
# pins, a warning fails the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake_args=(-DHUETUBES_TESTS=ON -DHUETUBES_BENCH=ON)
build_dir=${BUILD_DIR:-$root/build}
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=${BUILD_DIR:-$root/build-sanitize}
  cmake_args=(-DHUETUBES_TESTS=ON -DHUETUBES_SANITIZE=ON -DHUETUBES_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
"$root/scripts/install-deps.sh"
if "${CXX:-g++}" --version 2>/dev/null | head -1 | grep -Eq '^g\+\+ .* 12\.[0-9]+\.[0-9]+$'; then
  cmake_args+=(-DHUETUBES_WERROR=ON)
fi
BUILD_DIR=$build_dir "$root/scripts/build.sh" "${cmake_args[@]}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build_dir" --output-on-failure -j "${JOBS:-$(nproc)}"
