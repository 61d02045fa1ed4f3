#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DHUETUBES_TESTS=OFF -DHUETUBES_BENCH=OFF
exec "${BUILD_DIR:-$root/build}/huetubes" "$@"
