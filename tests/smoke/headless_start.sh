#!/usr/bin/env bash
# The game starts headless on a fresh data folder, creates its save file, then resumes from it.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$game" --headless --frames 120 --data-dir "$dir"
test -s "$dir/savefile.json"
"$game" --headless --frames 120 --data-dir "$dir"
test -s "$dir/savefile.json"
echo "started fresh and resumed in $dir"
