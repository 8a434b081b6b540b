#!/usr/bin/env bash
# Configures and builds the fuzz targets (tests/fuzz: clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and the tool that writes their seeds, in FUZZ_BUILD.
# Usage: tools/build_fuzzers.sh FUZZ_BUILD [JOBS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=$1
jobs=${2:-2}
if ! command -v clang++ >/dev/null; then
  echo "build_fuzzers: clang++ is missing (tools/install_deps.sh installs it)" >&2
  exit 1
fi
# The sanitizers' advice, as in the test build: light optimisation, line tables for reports.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVARNOTH_FUZZ=ON -DVARNOTH_TESTS=OFF \
  -DVARNOTH_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" >/dev/null
ninja -C "$build" -j"$jobs" varnoth_fuzzers
