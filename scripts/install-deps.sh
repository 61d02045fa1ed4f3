#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test (only those missing).
set -euo pipefail
packages=(cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
  libssl-dev nlohmann-json3-dev libsimdjson-dev libbox2d-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils  # the installed desktop entry is checked with desktop-file-validate
  clang)  # clang builds the libFuzzer programs (scripts/fuzz.sh)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
