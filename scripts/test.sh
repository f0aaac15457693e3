#!/usr/bin/env bash
# Builds everything and runs every test: native tests directly, Windows tests
# under Wine on a virtual X screen. Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
# The build may create the Polish locale; a shell started before it existed
# cannot switch to it, so the rest runs in a new one.
if [ -z "${LUMETRA_BUILT:-}" ]; then
  "$root/scripts/build.sh"
  LUMETRA_BUILT=1 exec "$0" "$@"
fi
. "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start tests
status=0
if [ -f "$build/host/CTestTestfile.cmake" ]; then
  ctest --test-dir "$build/host" --output-on-failure -j "$(nproc)" || status=1
fi
ctest --test-dir "$build/win" --output-on-failure -j "$(nproc)" "$@" || status=1
exit $status
