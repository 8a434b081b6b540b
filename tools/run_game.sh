#!/usr/bin/env bash
# Installs what is missing, builds the game and its content (each only when its sources
# changed) and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"

"$root/tools/install_deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNOTH_TESTS=OFF -DVARNOTH_BENCH=OFF >/dev/null
fi
ninja -C "$build" varnoth content
cd "$build/game"
exec "$build/varnoth" "$@"
