#!/usr/bin/env bash
# Builds everything, the 64-bit (x86_64) and the 32-bit (i686) programs and
# tests, and runs every test: native tests directly, Windows tests under
# Wine, in lanes of their own (see wine_env_start_lanes in
# scripts/wine-env.sh), several at once, those of the 32-bit programs too
# where the machine's kernel runs 32-bit code (see scripts/setup.sh), and
# last the check that every source follows .clang-format. Extra arguments go
# to ctest of the Windows tests.
#
#   LUMETRA_LANES  the number of lanes (see lumetra_lane_count)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
# The build may create the Polish locale; a shell started before it existed
# cannot switch to it, so the rest runs in a new one.
if [ -z "${LUMETRA_BUILT:-}" ]; then
  "$root/scripts/build.sh" x86_64 i686
  LUMETRA_BUILT=1 exec "$0" "$@"
fi

. "$root/scripts/wine-env.sh"
cores=$(nproc)
lanes=$(lumetra_lane_count)
trap wine_env_stop EXIT
status=0
if [ -f "$build/host/CTestTestfile.cmake" ]; then
  ctest --test-dir "$build/host" --output-on-failure -j "$cores" || status=1
fi
start=$(date +%s)
wine_env_start_lanes "$lanes"
ctest --test-dir "$build/win" --output-on-failure -j "$lanes" \
  --resource-spec-file "$build/lanes/resources.json" "$@" || status=1
echo "Windows tests (x86_64): $(($(date +%s) - start)) s in $lanes lanes on $cores cores"
if [ "$(cat "$build/deps/i386-kernel" 2>/dev/null)" = yes ]; then
  start=$(date +%s)
  ctest --test-dir "$build/i686" --output-on-failure -j "$lanes" \
    --resource-spec-file "$build/lanes/resources.json" "$@" || status=1
  echo "Windows tests (i686): $(($(date +%s) - start)) s in $lanes lanes on $cores cores"
else
  echo "Windows tests (i686): not run, this machine's kernel does not run 32-bit code (the programs are built)"
fi
"$root/scripts/format-check.sh" || status=1
exit $status
