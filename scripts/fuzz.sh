#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 60) over its seed corpus under the sanitizers.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake --preset fuzz
cmake --build --preset fuzz
found=0
for target in build-fuzz/bin/fuzz-*; do
  [ -x "$target" ] || continue
  name="$(basename "$target" | sed 's/^fuzz-//')"
  work="build-fuzz/corpus-$name"
  mkdir -p "$work"
  echo "== fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=1 "$work" "fuzz/$name/corpus"
  found=1
done
[ "$found" -eq 1 ] || echo "no fuzz targets yet"
