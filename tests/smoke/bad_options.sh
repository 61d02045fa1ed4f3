#!/usr/bin/env bash
# A bad command line ends the game at once with a short message naming the option, and a
# non-zero exit; nothing is written to the default data folder.
set -uo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export HOME=$dir/home XDG_DATA_HOME=$dir/xdg
failures=0
check() {
  local expected=$1; shift
  local output status
  output=$("$game" --headless "$@" 2>&1 </dev/null)
  status=$?
  if [ "$status" -eq 0 ] || ! grep -qF -- "$expected" <<<"$output" || [ "${#output}" -gt 200 ]; then
    echo "FAILED: $* -> exit $status: $output"
    failures=$((failures + 1))
  fi
}
check '--frames: "abc" is not a whole number' --frames abc
check '--level: "-1" is not a whole number' --level -1
check '--level: "2147483647" is not a whole number from 0 to 2147483646' --level 2147483647
check '--frames: a value is missing before --data-dir' --frames --data-dir "$dir/x"
check '--data-dir: needs a folder' --frames 1 --data-dir ""
check '--assets: needs a folder' --frames 1 --assets ""
touch "$dir/file"
check "--data-dir: $dir/file is not a folder" --frames 1 --data-dir "$dir/file"
check '--data-dir: /proc cannot be written' --frames 1 --data-dir /proc
check '--ad-seconds: "nan" is not a number from 0.1 to 600' --frames 1 --data-dir "$dir/data" --ad-seconds nan
check '--ad-fill: "nan" is not a number from 0 to 1' --frames 1 --data-dir "$dir/data" --ad-fill nan
check '--ad-fill: "inf" is not a number' --frames 1 --data-dir "$dir/data" --ad-fill inf
check '--ad-seconds: "-inf" is not a number' --frames 1 --data-dir "$dir/data" --ad-seconds -inf
check '--ad-latency-ms: "-1" is not a whole number from 0 to 600000' --frames 1 --data-dir "$dir/data" --ad-latency-ms -1
check "$dir/none" --frames 1 --data-dir "$dir/data" --assets "$dir/none"
test ! -e "$dir/xdg" || { echo "FAILED: the default data folder was used"; failures=$((failures + 1)); }
test ! -e "$dir/x" || { echo "FAILED: an option name was taken as a value"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "every bad command line was refused"
exit "$failures"
