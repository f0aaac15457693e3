#!/usr/bin/env bash
# Looks for tests that fail only now and then: builds everything, then runs
# each Windows test up to N times in the lanes (ctest's --repeat
# until-fail:N: a test stops repeating at its first failure), optionally
# with K busy loops beside it, one on every second core, and lists every
# test that failed at least once, with its messages. The whole output is
# kept in <build>/flakes.log. Extra arguments go to ctest (-R <regex> for
# some tests only).
#
#   scripts/hunt-flakes.sh [N [K]] [ctest arguments]   (default N=10, K=0)
#   LUMETRA_LANES  the number of lanes (see lumetra_lane_count)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
runs=10
busy=0
if [[ ${1:-} =~ ^[0-9]+$ ]]; then runs=$1 && shift; fi
if [[ ${1:-} =~ ^[0-9]+$ ]]; then busy=$1 && shift; fi
if [ -z "${LUMETRA_BUILT:-}" ]; then
  "$root/scripts/build.sh"
  LUMETRA_BUILT=1 exec "$0" "$runs" "$busy" "$@"
fi

. "$root/scripts/wine-env.sh"
lanes=$(lumetra_lane_count)
cores=$(nproc)
loops=()
stop_all() {
  local pid
  for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
  wine_env_stop
}
trap stop_all EXIT
for ((i = 0; i < busy; i++)); do
  core=$(((2 * i + 1) % cores))
  taskset -c "$core" sh -c 'while :; do :; done' &
  loops+=($!)
done

log=$build/flakes.log
wine_env_start_lanes "$lanes"
echo "hunt-flakes: each Windows test up to $runs times, $lanes lanes, $busy busy loops, $cores cores"
start=$(date +%s)
status=0
ctest --test-dir "$build/win" --output-on-failure -j "$lanes" --repeat "until-fail:$runs" \
  --resource-spec-file "$build/lanes/resources.json" "$@" >"$log" 2>&1 || status=1
echo "hunt-flakes: $(($(date +%s) - start)) s; the whole output is in $log"
if [ $status -eq 0 ]; then
  echo "hunt-flakes: no test failed"
  exit 0
fi
# Every failed run with the messages of its failures: the lines of ctest's
# output of that run that name a failure, and the few lines after each.
awk '
  / Test +#[0-9]+: / { failed = ($0 ~ /\*\*\*(Failed|Timeout|Exception)/); if (failed) print "\n" $0; next }
  failed && /(Failure|FAILED|not handled|would reach|Timeout)/ { n = 6 }
  failed && n > 0 { print "    " $0; n-- }
' "$log"
exit 1
