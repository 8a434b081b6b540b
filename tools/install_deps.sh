#!/usr/bin/env bash
# Installs the Debian packages the game, its content generator and its tests need,
# when any of them is missing. Run as root (or with sudo available).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache mold
  libsdl2-dev libsfml-dev libopenal-dev libgl1-mesa-dri libegl-mesa0 libgl-dev
  libfreetype-dev fonts-dejavu-core libvorbis-dev
  libcairo2-dev libfluidsynth-dev fluid-soundfont-gm timgm6mb-soundfont
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
