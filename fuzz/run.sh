#!/usr/bin/env bash
# Runs every fuzz target over its seed corpus for SECONDS each (default 5: a smoke run).
#
#   fuzz/run.sh [SECONDS] [BUILD_DIR]       BUILD_DIR default: build-fuzz
#
# Builds the targets with clang first. New inputs go to a scratch copy of the corpus, so the
# seeds in fuzz/corpus stay as they are; a finding is written to the scratch folder and the
# script fails, naming it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-5}
build=${2:-build-fuzz}
case $build in /*) ;; *) build=$root/$build ;; esac

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVORA_FUZZ=ON \
  -DZELVORA_BUILD_GUI=OFF -DZELVORA_BUILD_TESTS=OFF -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zelvora-fuzz-run-XXXXXX")
status=0
# Absolute paths throughout: each target makes its own scratch folder the current one.
for corpus in "$root"/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  target=$build/fuzz/fuzz_$name
  [ -x "$target" ] || continue
  mkdir -p "$scratch/$name"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
           -artifact_prefix="$scratch/$name-")
  [ -f "$root/fuzz/$name.dict" ] && options+=(-dict="$root/fuzz/$name.dict")
  echo "fuzz_$name: ${seconds}s"
  if ! "$target" "${options[@]}" "$scratch/$name" "$corpus" >"$scratch/$name.log" 2>&1; then
    echo "fuzz_$name found a problem; see $scratch/$name.log and the input beside it" >&2
    tail -n 30 "$scratch/$name.log" >&2
    status=1
  fi
done
[ $status -eq 0 ] && rm -rf "$scratch"
exit $status
