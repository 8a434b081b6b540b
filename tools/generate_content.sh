#!/usr/bin/env bash
# Writes the game's content with a build's generator into OUT, whole or not at all: the tree
# is written beside OUT and renamed into place once the generator has finished, so a folder
# named OUT is always complete. Records an earlier version of the game kept in OUT/data/save
# stay (the game copies them to the player's data folder). Usage: tools/generate_content.sh
# GENERATOR OUT
set -euo pipefail
generator=$1
out=$2
rm -rf "$out.new"
if ! "$generator" "$out.new" >/dev/null; then
  rm -rf "$out.new"
  echo "content generation failed: $generator $out" >&2
  exit 1
fi
if [ -d "$out/data/save" ] && [ -n "$(ls -A "$out/data/save")" ]; then
  rm -rf "$out.new/data/save"
  mv "$out/data/save" "$out.new/data/save"
fi
rm -rf "$out"
mv "$out.new" "$out"
echo "content written to $out"
