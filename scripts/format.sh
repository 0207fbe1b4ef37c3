#!/usr/bin/env bash
# Formats every C++ source of the repository with clang-format (.clang-format at the root).
# With --check, changes nothing and fails, listing the files, when one is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  unformatted=()
  for f in "${sources[@]}"; do
    [ -f "$f" ] || continue
    if ! diff -q <(clang-format "$f") "$f" >/dev/null; then unformatted+=("$f"); fi
  done
  if [ ${#unformatted[@]} -gt 0 ]; then
    echo "not formatted (run: cmake --build --preset default --target format):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
  fi
  echo "every source is formatted"
else
  clang-format -i "${sources[@]}"
fi
