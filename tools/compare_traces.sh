#!/usr/bin/env bash
# Compares the traces two runs of a played story part wrote (STORY_TRACE_FILE): the same
# inputs must give the same way, line for line, in every build. On a difference it prints the
# first lines where they part. Usage: tools/compare_traces.sh TRACE_A TRACE_B
set -euo pipefail
a=$1
b=$2
for f in "$a" "$b"; do
  if [[ ! -s $f ]]; then
    echo "no trace in $f" >&2
    exit 1
  fi
done
if ! cmp -s "$a" "$b"; then
  echo "the runs parted: $a and $b differ" >&2
  diff -U 3 "$a" "$b" | head -n 40 >&2 || true
  exit 1
fi
echo "$(wc -l <"$a") lines the same in $a and $b"
