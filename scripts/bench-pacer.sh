#!/usr/bin/env bash
# The pacer's timing, measured on the real program (a benchmark, not a
# test): the pacer opens a generated text under Wine on a virtual X screen
# at three paces, 750, 300 and 35 ms per line (set with its speed buttons),
# while a watcher reads the reading area of the X screen and takes the
# moment each new line appears. Prints, per pace: the median and the 99th
# percentile of the error of the intervals between line onsets against the
# set interval, the drift over the lines watched, and the speed the pacer
# shows against the true words per minute (the words of the lines shown
# per minute of the wall clock).
#
#   scripts/bench-pacer.sh            500 lines per pace
#   LUMETRA_BENCH_LINES=100 scripts/bench-pacer.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
lines=${LUMETRA_BENCH_LINES:-500}
if [ -z "${LUMETRA_BUILT:-}" ]; then
  "$root/scripts/build.sh" >/dev/null
  LUMETRA_BUILT=1 exec "$0" "$@"
fi
out=$build/bench
mkdir -p "$out"
cc -O2 "$root/tools/bench/pacer_watch.c" -lX11 -o "$out/pacer_watch"
# Lines of five three-letter words (20 characters at the pacer's first line
# length), each different from the one before.
python3 - "$out/bench.txt" <<'PY'
import sys
words = []
for i in range(5 * 4000):
    words.append(chr(97 + i % 26) + chr(97 + i // 26 % 26) + "bdfhklt"[i % 7])
open(sys.argv[1], "w").write(" ".join(words) + " ")
PY
. "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start tests
driver=$build/win/tests/pacer/pacer_bench.exe
file=$(winepath -w "$out/bench.txt")
printf '%-8s %7s %9s %9s %10s %12s %12s\n' "pace" "lines" "median" "p99" "drift" "shown wpm" "true wpm"
for pace in 750 300 35; do
  seconds=$(( (lines + 30) * pace / 1000 + 8 ))
  onsets=$out/onsets-$pace.txt
  : >"$onsets"
  "$out/pacer_watch" 367 95 423 380 $((lines + 40)) $((seconds + 60)) >"$onsets" &
  watch=$!
  shown=$(wine "$driver" "$pace" "$file" "$seconds" 2>/dev/null | tr -d '\r' | sed -n 's/^SHOWN //p')
  kill "$watch" 2>/dev/null || true
  wait "$watch" 2>/dev/null || true
  python3 - "$onsets" "$pace" "$lines" "${shown:--1}" <<'PY'
import statistics, sys
onsets = [float(l) for l in open(sys.argv[1]) if l.strip()]
pace, lines, shown = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
# Skip the lines before the pace was set and the first after it.
t = onsets[-(lines + 1):] if len(onsets) > lines else onsets[1:]
gaps = [(b - a) * 1000 for a, b in zip(t, t[1:])]
if not gaps:
    print(f"{pace:<8} no lines seen"); sys.exit()
errors = sorted(abs(g - pace) for g in gaps)
median = statistics.median(errors)
p99 = errors[min(len(errors) - 1, int(0.99 * len(errors)))]
drift = (t[-1] - t[0]) * 1000 - pace * len(gaps)
true_wpm = 5 * len(gaps) / (t[-1] - t[0]) * 60
print(f"{str(pace) + ' ms':<8} {len(gaps):7d} {median:7.1f}ms {p99:7.1f}ms {drift:8.0f}ms {shown:12d} {true_wpm:12.1f}")
PY
done
