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

# Another install, or a fresh machine's automatic updates, may hold the package lock: apt-get
# waits for it a few minutes before it fails, and says that it waits. dpkg's lock is waited for
# through apt's own timeout; the package lists' lock, which that timeout does not cover, by
# trying again. Runs the command it is given.
lock_wait=300
apt_waiting() {
  local deadline=$((SECONDS + lock_wait)) told="" out
  while true; do
    if out=$("$@" 2>&1); then
      [ -z "$out" ] || printf '%s\n' "$out"
      return 0
    fi
    if [[ "$out" == *"Could not get lock"* ]] && ((SECONDS < deadline)); then
      [ -n "$told" ] || echo "Waiting for the package lock, which another install holds (up to ${lock_wait} s)..."
      told=1
      sleep 5
      continue
    fi
    printf '%s\n' "$out" >&2
    return 1
  done
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  apt=($SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$lock_wait")
  apt_waiting "${apt[@]}" update -qq
  apt_waiting "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
