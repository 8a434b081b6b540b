#!/usr/bin/env bash
# Runs one fuzz target of a fuzz build (tools/build_fuzzers.sh) for a while on seeds: the
# smallest of the generator's files that its reader takes, and for the save slots and the
# settings the files the game's own writers make (fuzz_seeds). A crash, a sanitizer report, a
# leak or a hang fails the run; the input is kept in <fuzz build>/findings/, and replaying it
# (<target> <file>) shows the fault again.
# Usage: tools/run_fuzz.sh FUZZ_BUILD CONTENT TARGET [SECONDS]
set -euo pipefail
build=$(realpath "$1")
content=$(realpath "$2")
target=$3
seconds=${4:-20}
bin="$build/tests/fuzz/$target"
corpus="$build/corpus/$target"
findings="$build/findings"
rm -rf "$corpus"
mkdir -p "$corpus" "$findings"

# Copies the `count` smallest files under content/<folder> named `pattern` into the corpus,
# each with the byte `selector` (a number, or "" for none) before it.
seed() {
  local folder=$1 pattern=$2 count=$3 selector=${4:-} n=0 f
  while IFS= read -r f; do
    n=$((n + 1))
    if [ -n "$selector" ]; then
      { printf "\\$(printf '%03o' "$selector")"; cat "$f"; } > "$corpus/$n-${f##*/}"
    else
      cp "$f" "$corpus/$n-${f##*/}"
    fi
  done < <(find "$content/$folder" -type f -name "$pattern" -size -64k -printf '%s %p\n' | sort -n | head -n "$count" |
             cut -d' ' -f2-)
}

case "$target" in
  fuzz_tga) seed Data '*.tga' 24 ;;
  fuzz_anim) seed Data '*.dat' 24 ;;
  fuzz_dialogue) seed scene '*.txt' 24 ;;
  fuzz_scene_files) # the first byte picks the reader: tile map, points, nodes, objects, HUD layout
    seed scene '*.bg' 6 0
    seed scene '*.pt' 6 1
    seed scene '*.nde' 6 2
    seed scene 'scene*.dat' 6 3
    { printf '\004'; cat "$content/scene/episode0/scene3.dat"; } > "$corpus/hud_layout" ;;
  fuzz_save_slot | fuzz_settings) # each run its own seeds: the two run side by side
    rm -rf "$build/seeds/$target"
    "$build/tests/fuzz/fuzz_seeds" "$build/seeds/$target"
    kind=${target#fuzz_}
    cp "$build/seeds/$target/$kind/"* "$corpus/" ;;
  *) echo "run_fuzz: no seeds known for $target" >&2; exit 2 ;;
esac

# -close_fd_mask=2: the readers' own lines on standard error for every input they refuse would
# drown the fuzzer's; its reports still show.
exec "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=2 -print_final_stats=1 \
  -artifact_prefix="$findings/$target-" "$corpus"
