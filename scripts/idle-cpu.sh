#!/usr/bin/env bash
# Measures the CPU an idle game window uses: starts the game in a virtual display (Xvfb, from
# Debian's xvfb package), lets it settle, then reports its CPU time over SECONDS (default 10)
# as a percentage of one core. Arguments after the seconds go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
shift || true
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (apt-get install xvfb)"; exit 1; }
display=:$((90 + RANDOM % 100))
log=$(mktemp)
data=$(mktemp -d)
ready=$(mktemp)
# Xvfb writes its display number to fd 3 once it serves; one that exits (the display taken) is an error.
Xvfb "$display" -displayfd 3 -screen 0 1080x1920x24 3>"$ready" >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$log" "$data" "$ready"' EXIT
for _ in $(seq 50); do
  [ -s "$ready" ] || ! kill -0 "$xvfb" 2>/dev/null && break
  sleep 0.1
done
if [ ! -s "$ready" ]; then
  echo "Xvfb did not start on display $display"
  exit 1
fi
DISPLAY=$display SDL_AUDIODRIVER=dummy "${BUILD_DIR:-$root/build}/huetubes" --data-dir "$data" "$@" >"$log" 2>&1 &
game=$!
sleep 3
ticks=$(getconf CLK_TCK)
before=$(awk '{print $14 + $15}' "/proc/$game/stat")
sleep "$seconds"
after=$(awk '{print $14 + $15}' "/proc/$game/stat")
awk -v used=$((after - before)) -v ticks="$ticks" -v s="$seconds" \
  'BEGIN { printf "idle window: %.2f %% of one core over %d s\n", 100 * used / ticks / s, s }'
