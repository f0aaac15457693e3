#!/usr/bin/env bash
# The metronome's timing, measured (a benchmark, not a test): each rhythm is
# played on the real metronom.exe under Wine for a number of cycles (100 by
# default, LUMETRA_BENCH_CYCLES), the three at once in windows side by side.
# ALSA's file plugin hands each metronome's sound to a named pipe, where
# lumetra-beats stamps every click as it arrives ("heard"). With
# LUMETRA_BENCH_PLAYED=1, Wine's trace of the program's calls to the sound
# output also gives the moments it played them ("played", millisecond
# resolution; the tracing itself costs Wine's sound thread some time). The
# report prints, for each rhythm, the error of every interval between beats
# against the rhythm's table (median, 99th percentile, largest), the error
# of each beat's place against the rhythm's grid, and the drift of the last
# cycle against the first.
#
#   scripts/bench-metronom.sh            about seven minutes
#   LUMETRA_BENCH_CYCLES=5 scripts/bench-metronom.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
cycles=${LUMETRA_BENCH_CYCLES:-100}
if [ -z "${LUMETRA_BUILT:-}" ]; then
  "$root/scripts/build.sh" >/dev/null
  LUMETRA_BUILT=1 exec "$0" "$@"
fi
. "$root/scripts/wine-env.sh"
work=$(mktemp -d)
listeners=()
stop_all() {
  for pid in "${listeners[@]}"; do kill "$pid" 2>/dev/null || true; done
  wine_env_stop
  [ -n "${LUMETRA_BENCH_KEEP:-}" ] && echo "kept: $work" || rm -rf "$work"
}
trap stop_all EXIT
wine_env_start tests

beats=$build/host/sound/lumetra-beats
drive=$(winepath -w "$build/win/tools/metronom_drive/metronom_drive.exe")
metronom=$(winepath -w "$build/medium/metronom.exe")
cycle_ms=(0 4200 3900 3100)
first_ms=(0 300 1000 1000)
drivers=()
for n in 1 2 3; do
  mkfifo "$work/beats$n"
  cat >"$work/alsa$n.conf" <<ALSA
pcm.!default {
  type plug
  slave { pcm "to_pipe"; format S16_LE; rate 44100; channels 1 }
}
pcm.to_pipe {
  type file
  slave.pcm { type null }
  file "$work/beats$n"
  format "raw"
}
ALSA
  "$beats" listen "$work/beats$n" >"$work/times$n" &
  listeners+=($!)
  seconds=$(LC_ALL=C awk -v c="$cycles" -v cy="${cycle_ms[$n]}" -v f="${first_ms[$n]}" 'BEGIN { print (f + c * cy) / 1000 + 1 }')
  trace=${WINEDEBUG}
  [ -n "${LUMETRA_BENCH_PLAYED:-}" ] && trace=+timestamp,+winmm
  ALSA_CONFIG_PATH=$work/alsa$n.conf WINEDEBUG=$trace \
    wine "$drive" "$metronom" "$n" "$seconds" >/dev/null 2>"$work/trace$n" &
  drivers+=($!)
  sleep 3  # one metronome after the other, each clicked in its own window
done
status=0
for pid in "${drivers[@]}"; do wait "$pid" || status=1; done
echo "metronom: $cycles cycles of each rhythm; heard = at the sound output, played = the program's calls"
for n in 1 2 3; do
  "$beats" report "$n" "$cycles" heard <"$work/times$n" || status=1
  [ -n "${LUMETRA_BENCH_PLAYED:-}" ] || continue
  grep -a 'trace:winmm:waveOutWrite (' "$work/trace$n" | cut -d: -f1 | LC_ALL=C awk '{ printf "%.3f\n", $1 * 1000 }' |
    "$beats" report "$n" "$cycles" played || status=1
done
exit $status
