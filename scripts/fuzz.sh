#!/usr/bin/env bash
# Builds the libFuzzer programs with clang into BUILD_DIR (default build-fuzz/) and runs each
# for FUZZ_SECONDS (default 60). A crash, a hang or a sanitizer report fails the run and leaves
# the input that caused it in the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
# Each program with its seed inputs under tests/fuzz/corpus/.
declare -A seeds=([huetubes_save_reader_fuzz]=save)
targets=("${!seeds[@]}")
CXX=${CXX_FUZZ:-clang++-14} cmake -S "$root" -B "$build_dir" -DHUETUBES_TESTS=OFF -DHUETUBES_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]}"
for target in "${targets[@]}"; do
  mkdir -p "$build_dir/corpus-$target"
  (cd "$build_dir" && "./$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    "corpus-$target" "$root/tests/fuzz/corpus/${seeds[$target]}")
done
