#!/usr/bin/env bash
# Builds each libFuzzer program with clang into BUILD_DIR (default build-fuzz/) and runs it for
# FUZZ_SECONDS (default 20) from its seed inputs under tests/fuzz/corpus/<name>/; the programs run
# one after the other, so a whole run takes about their number times FUZZ_SECONDS (CI gives each a
# short time). A crash, a hang or a sanitizer report fails the run and leaves the input that caused
# it in the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cxx=${CXX_FUZZ:-clang++}
if ! command -v "$cxx" >/dev/null; then
  echo "fuzz.sh: no $cxx, the libFuzzer programs are not built"
  exit 0
fi
build_dir=${BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-20}
CXX=$cxx cmake -S "$root" -B "$build_dir" -DHUETUBES_TESTS=OFF -DHUETUBES_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
for target in $(cmake --build "$build_dir" --target help | grep -o 'huetubes_fuzz_[a-z_]*' | sort -u); do
  cmake --build "$build_dir" --target "$target" -j "${JOBS:-$(nproc)}"
  name=${target#huetubes_fuzz_}
  mkdir -p "$build_dir/corpus-$name"
  (cd "$build_dir" && "./$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    "corpus-$name" "$root/tests/fuzz/corpus/$name")
done
