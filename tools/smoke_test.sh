#!/usr/bin/env bash
# Installs the build into a scratch prefix as a player installs the game (cmake --install),
# checks the desktop entry (desktop-file-validate) and the icons, starts the game as its
# desktop entry does, from another folder, in a real X window under Xvfb (full screen, on a
# screen that does not offer the game's size), sends it a close request and checks that it
# quits with status 0 and writes its settings to the player's data folder. Argument: the build
# folder.
set -uo pipefail
build="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix with space"
if ! cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"; echo "smoke: cmake --install failed"; exit 1
fi
entry="$prefix/share/applications/varnoth.desktop"
desktop-file-validate "$entry" || { echo "smoke: the desktop entry is not valid"; exit 1; }
for size in 16 32 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/varnoth.png" ] ||
    { echo "smoke: no ${size}x${size} icon"; exit 1; }
done
[ ! -e "$prefix/share/varnoth/data/save" ] || { echo "smoke: records were installed with the content"; exit 1; }

# The player's home, with settings for full screen at 1024 x 768 (Xvfb's screen is 1280 x 1024
# and offers no other mode: the view is scaled). The music volume 1.7 is clamped to 1 when
# read, so the file written at shutdown differs from this one.
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data"
mkdir -p "$XDG_DATA_HOME/varnoth"
printf '1.7\n0.5\n1024\n768\n24\n0.75\n10\n1\n0\n0\n1\n' > "$XDG_DATA_HOME/varnoth/varnoth.cfg"
cd "$HOME"
# The command of the desktop entry (a quoted path).
eval "set -- $(sed -n 's/^Exec=//p' "$entry")"

unset SDL_VIDEODRIVER
# No leak check here: the game closes its GL and audio libraries on the way out and they unload
# their drivers, whose remaining allocations could not be told from the game's (the suites run
# with the check on, their libraries kept loaded to the end).
export ALSOFT_DRIVERS=null VARNOTH_NO_MESSAGE_BOXES=1 ASAN_OPTIONS=detect_leaks=0
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" & pid=$!
  sleep 4
  if ! kill -0 $pid 2>/dev/null; then wait $pid; echo "smoke: the game ended early with status $?"; exit 1; fi
  kill -TERM $pid          # SDL turns the signal into a close request
  for i in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then echo "smoke: the game did not quit"; kill -9 $pid; exit 1; fi
  wait $pid
' "$@" 2>"$scratch/stderr.txt"
status=$?
if [ $status -ne 0 ]; then cat "$scratch/stderr.txt"; echo "smoke: exit status $status"; exit 1; fi
if grep -q "Fullscreen Mode Is Not Supported" "$scratch/stderr.txt"; then
  cat "$scratch/stderr.txt"; echo "smoke: full screen was refused"; exit 1
fi
if [ "$(head -n 1 "$XDG_DATA_HOME/varnoth/varnoth.cfg")" != "1.000000" ]; then
  echo "smoke: varnoth.cfg was not written at shutdown"; cat "$XDG_DATA_HOME/varnoth/varnoth.cfg"; exit 1
fi
echo "smoke: the installed game opened its window full screen, quit on a close request and wrote varnoth.cfg"
