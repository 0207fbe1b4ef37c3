#!/usr/bin/env bash
# Formats every C++ source of the repository with clang-format (.clang-format at the root).
# With --check, changes nothing and fails, listing the files, when one is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' | while read -r f; do
  [ -f "$f" ] && echo "$f"; done)
if [ "${1:-}" = "--check" ]; then
  if ! rapport=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1); then
    echo "not formatted (run: cmake --build --preset default --target format):"
    grep -o '^[^:]*\.\(cpp\|h\)' <<<"$rapport" | sort -u | sed 's/^/  /'
    exit 1
  fi
  echo "every source is formatted"
else
  clang-format -i "${sources[@]}"
fi
