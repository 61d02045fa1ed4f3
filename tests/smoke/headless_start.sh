#!/usr/bin/env bash
# The game starts headless on a fresh data folder, creates its save file, then resumes from it;
# then it starts at a chosen level; with remote_config.json present it reads it, and it writes
# its analytics events.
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
# The remote default background is read and saved; the events of the run are logged.
echo '{"set_background_default":"3"}' > "$dir/remote_config.json"
"$game" --headless --frames 60 --data-dir "$dir"
grep -q '"indexThemeBackGround": 3' "$dir/savefile.json"
grep -q '"name":"campaign_first_open"' "$dir/analytics.jsonl"
echo "started fresh, resumed and started at a chosen level in $dir"
