#!/usr/bin/env bash
# Installs the Debian packages the game, its content generator and its tests need,
# when any of them is missing. Run as root (or with sudo available).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache mold
  libsdl2-dev libsfml-dev libopenal-dev libgl1-mesa-dri libegl-mesa0 libgl-dev
  libfreetype-dev fonts-dejavu-core libvorbis-dev
  libcairo2-dev libfluidsynth-dev fluid-soundfont-gm timgm6mb-soundfont
  libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils
  clang libclang-rt-dev
  xvfb xauth
)

# One query for them all (a start of the game runs this, so it is kept quick).
# (dpkg-query fails when one of them is unknown to it, and still reports the others).
installed=" $({ dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true; } |
  awk '/ install ok installed$/ { printf "%s ", $1 }')"
missing=()
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
