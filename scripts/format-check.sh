#!/usr/bin/env bash
# Checks that every C and C++ source of the repository follows .clang-format
# (clang-format from Debian's package, installed by scripts/setup.sh); lists
# the files that do not, with clang-format's findings, and fails then.
# Changes nothing.
#
#   scripts/format-check.sh [FILE...]     the given files instead of all
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.c' '*.cc' '*.cpp' '*.h' '*.hpp')
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\0' "${files[@]}" |
  xargs -0 -n 20 -P "$(nproc)" clang-format --dry-run --Werror >"$log" 2>&1 || status=1
if [ "$status" -ne 0 ]; then
  sed -n 's/^\([^: ]*\):[0-9]*:[0-9]*: error: .*/\1/p' "$log" | sort -u | sed 's/^/format-check: not formatted: /'
  head -n 60 "$log"
  echo "format-check: $(sed -n 's/^\([^: ]*\):[0-9]*:[0-9]*: error: .*/\1/p' "$log" | sort -u | wc -l) of ${#files[@]} files differ from .clang-format"
  exit 1
fi
echo "format-check: ${#files[@]} files follow .clang-format"
