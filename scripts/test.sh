#!/usr/bin/env bash
# Builds everything and runs every test: native tests directly, Windows tests
# under Wine, in lanes of their own (see wine_env_start_lanes in
# scripts/wine-env.sh), several at once, and last the check that every source
# follows .clang-format. Extra arguments go to ctest of the Windows tests.
#
#   LUMETRA_LANES  the number of lanes (default: three for every four cores,
#                  at least 2, at most one for each 1.5 GB of free memory)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
# The build may create the Polish locale; a shell started before it existed
# cannot switch to it, so the rest runs in a new one.
if [ -z "${LUMETRA_BUILT:-}" ]; then
  "$root/scripts/build.sh"
  LUMETRA_BUILT=1 exec "$0" "$@"
fi

# A test holds its lane's screen and pointer while it waits on the course;
# most of its time goes on waiting, so lanes may outnumber free cores a
# little. A lane (its Wine server, X servers and the programs of one test)
# takes about half a gigabyte at most; 1.5 GB each leaves room for the rest.
cores=$(nproc)
lanes=${LUMETRA_LANES:-$((cores * 3 / 4))}
memory_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
by_memory=$((${memory_kb:-0} / 1500000))
[ -n "${LUMETRA_LANES:-}" ] || [ "$lanes" -le "$by_memory" ] || lanes=$by_memory
[ "$lanes" -ge 2 ] || lanes=2

. "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT
status=0
if [ -f "$build/host/CTestTestfile.cmake" ]; then
  ctest --test-dir "$build/host" --output-on-failure -j "$cores" || status=1
fi
start=$(date +%s)
wine_env_start_lanes "$lanes"
ctest --test-dir "$build/win" --output-on-failure -j "$lanes" \
  --resource-spec-file "$build/lanes/resources.json" "$@" || status=1
echo "Windows tests: $(($(date +%s) - start)) s in $lanes lanes on $cores cores"
"$root/scripts/format-check.sh" || status=1
exit $status
