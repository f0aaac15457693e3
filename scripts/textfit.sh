#!/usr/bin/env bash
# Prints how high UTF-8 text files are when drawn word-wrapped in a screen's
# font and rectangle, under Wine with the screens' own fonts:
#
#   scripts/textfit.sh [--rows] <height> <weight> <face> <left> <top> <right> <bottom> <file>...
#   e.g. scripts/textfit.sh 14 400 Arial 280 115 780 530 content/coach/theory/*/page*.txt
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
if [ -z "${LUMETRA_BUILT:-}" ]; then
  "$root/scripts/build.sh" >/dev/null
  LUMETRA_BUILT=1 exec "$0" "$@"
fi
. "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start tests
args=()
if [ "${1:-}" = --rows ]; then args+=(--rows); shift; fi
args+=("${@:1:7}")
for f in "${@:8}"; do args+=("$(winepath -w "$f" 2>/dev/null)"); done
wine "$build/win/tools/textfit/textfit.exe" "${args[@]}" | sed 's/\r$//'
