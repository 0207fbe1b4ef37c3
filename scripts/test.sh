#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test: the full suite, then the
# core's tests once more under AddressSanitizer and UndefinedBehaviorSanitizer, then a one-minute
# run of the fuzz target of the file opening on its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

# The fuzz target on its seeds (the examples, the file fixtures, every regression it found), for
# a minute: a reader that crashes or breaks a guarantee of the opening again fails here. The seed
# of its mutations is fixed, so that a run tells of the code and not of the draw; longer runs with
# other seeds are made by hand (README, Fuzzing).
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
corpus=$(mktemp -d)
journal="$corpus.log"
trap 'rm -rf "$corpus" "$journal"' EXIT
if ./build-fuzz/tests/fuzz/lecture_fuzz -seed=1 -max_total_time=60 -print_final_stats=1 \
    -artifact_prefix="$corpus/" "$corpus" \
    examples tests/pbn/fixtures tests/tournament/fixtures tests/fuzz/regressions >"$journal" 2>&1; then
  echo "fuzz smoke run: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$journal" | grep -o '[0-9]*$') inputs in 60 s, nothing found"
else
  tail -n 60 "$journal"
  # The input at fault, so that it can be replayed from the log alone (base64 -d > input.pbn).
  for trouvaille in "$corpus"/crash-* "$corpus"/leak-* "$corpus"/timeout-* "$corpus"/oom-*; do
    [ -f "$trouvaille" ] && { echo "input at fault, base64:"; base64 "$trouvaille"; }
  done
  echo "fuzz smoke run: the opening of a file failed (the input is above)"
  exit 1
fi
