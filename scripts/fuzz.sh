#!/usr/bin/env bash
# Builds each libFuzzer target with clang into build-fuzz/ and runs it for a short time
# (FUZZ_SECONDS, 20 by default) from its seed corpus under tests/fuzz/corpus/<name>/.
set -euo pipefail
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: no clang++, the libFuzzer targets are not built"
  exit 0
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-20}
cmake -S "$root" -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DHUETUBES_TESTS=OFF -DHUETUBES_BENCH=OFF >/dev/null
for target in $(cmake --build "$build_dir" --target help | grep -o 'huetubes_fuzz_[a-z_]*' | sort -u); do
  cmake --build "$build_dir" --target "$target" -j "${JOBS:-6}"
  corpus=$(mktemp -d)
  cp -r "$root/tests/fuzz/corpus/${target#huetubes_fuzz_}/." "$corpus/" 2>/dev/null || true
  "$build_dir/$target" -max_total_time="$seconds" -max_len=65536 "$corpus"
  rm -rf "$corpus"
done
