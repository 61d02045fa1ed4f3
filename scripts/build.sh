#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default build/) with JOBS jobs (default: one per core);
# extra arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build_dir" "$@" >/dev/null
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}"
