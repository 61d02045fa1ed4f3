#!/usr/bin/env bash
# The game starts headless on a fresh data folder, creates its save file, then resumes from it;
# then it starts at a chosen level.
set -euo pipefail
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$game" --headless --frames 120 --data-dir "$dir"
test -s "$dir/savefile.json"
"$game" --headless --frames 120 --data-dir "$dir"
test -s "$dir/savefile.json"
# --level N starts at level N and keeps it as the current level.
"$game" --headless --frames 10 --level 57 --data-dir "$dir"
grep -q '"numCurrentLevel": 57' "$dir/savefile.json"
echo "started fresh, resumed and started at a chosen level in $dir"
