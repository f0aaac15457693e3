#!/usr/bin/env bash
# Fuzzes the pacer's line builder and file reader (with its decoder) natively with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   scripts/fuzz.sh [SECONDS]        default 30
#   LUMETRA_FUZZ_JOBS=N              N fuzzing processes at once (default 1)
#
# Starts from the corpus of edge files in tests/fuzz/corpus (kept as it is:
# new inputs go to a scratch folder) and prints the number of inputs run.
# Any crash, leak or undefined behaviour fails the run; the input that
# caused it is left in build/fuzz/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
seconds=${1:-30}
out=$build/fuzz
mkdir -p "$out"
exe=$out/pacer_fuzz
sources=("$root"/pacer/engine/*.cpp "$root/framework/text/cp1250.cpp" "$root/tests/fuzz/pacer_fuzz.cpp")
headers=("$root"/pacer/engine/*.h "$root/framework/text/cp1250.h")
if [ ! -x "$exe" ] || [ -n "$(find "${sources[@]}" "${headers[@]}" -newer "$exe" 2>/dev/null)" ]; then
  clang++ -std=c++20 -O2 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root" "${sources[@]}" -o "$exe"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
log=$out/last-run.log
cd "$out"
status=0
jobs=${LUMETRA_FUZZ_JOBS:-1}
fork=()
[ "$jobs" -gt 1 ] && fork=(-fork="$jobs")
"$exe" "$scratch" "$root/tests/fuzz/corpus" "${fork[@]}" -max_total_time="$seconds" -print_final_stats=1 \
  -timeout=10 -rss_limit_mb=2048 -max_len=16384 >"$log" 2>&1 || status=$?
# The count of inputs: the final statistics, or in fork mode the last
# progress line "#N ...".
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
[ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9]*\)[: \t].*/\1/p' "$log" | tail -n 1)
echo "fuzz: ${runs:-?} inputs in ${seconds} s, exit status $status"
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log"
fi
exit "$status"
