#!/usr/bin/env bash
# The benchmark of a real program (the course unless named: scripts/bench.sh
# pacer): starts it under Wine on an X screen of its own, as a user starts
# it, and watches that screen (tools/screenwatch) to time what the user
# sees. Prints one table: launch to the first and the final picture, the
# time the splash stays beyond its pause, click to the next screen drawn,
# idle CPU of the program, its Wine server and the X server, and resident
# memory; beside each figure the same figure for a one-colour 800x600
# window (tools/benchwindow) started in the same run, so that the ratio
# means something on a busy machine. A benchmark, not a test: it prints
# figures and fails only when it cannot measure.
#
#   LUMETRA_BENCH_RUNS  measured runs of each program (default 5)
#   LUMETRA_BENCH_IDLE  seconds of each idle measurement (default 20)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
name=${1:-coach}
runs=${LUMETRA_BENCH_RUNS:-5}
idle=${LUMETRA_BENCH_IDLE:-20}
# The build may create the Polish locale; a shell started before it existed
# cannot switch to it, so the rest runs in a new one.
if [ -z "${LUMETRA_BUILT:-}" ]; then
  if ! "$root/scripts/build.sh" >"$build/bench-build.log" 2>&1; then
    cat "$build/bench-build.log" >&2
    exit 1
  fi
  LUMETRA_BUILT=1 exec "$0" "$@"
fi

# From the medium folder, where its files lie beside it, as a user starts it.
program=$build/medium/$name.exe
[ -f "$program" ] || program=$(find "$build/win" -name "$name.exe" -not -path "*/tests/*" | head -n 1)
yardstick=$build/win/tools/benchwindow/bench_window.exe
watch=$build/host/screenwatch/lumetra-screenwatch
for f in "$program" "$yardstick" "$watch"; do
  if [ -z "$f" ] || [ ! -x "$f" ]; then
    echo "bench: no program named $name, or the build lacks ${f:-it}" >&2
    exit 2
  fi
done

# A Wine prefix of its own beside the tests' one, so that a test run in the
# same tree and the benchmark never stop each other's Wine server; the
# same settings (scripts/wine-env.sh).
LUMETRA_BUILD=$build/bench
mkdir -p "$LUMETRA_BUILD"
. "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT
# Never the user's display: an X screen of our own, which nothing else draws on.
unset DISPLAY
wine_env_start
x_pid=${lumetra_xvfb_pids[0]}

# The Wine server of this prefix.
server_pid=0
for p in /proc/[0-9]*; do
  case $(readlink "$p/exe" 2>/dev/null) in
    */wineserver*)
      if tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
        server_pid=${p#/proc/}
      fi
      ;;
  esac
done

out=$LUMETRA_BUILD/$name
rm -rf "$out"
mkdir -p "$out/refs-$name" "$out/refs-window"

# The steps of one run of each program (tools/screenwatch/screenwatch.cpp
# describes them). Clicks hit the middle of the buttons of the layouts;
# "last" adds the idle measurements, which are taken once.
steps_coach() {
  cat <<STEPS
mask 704 583 799 599
launch splash menu
click 385 173 theory
click 33 590 menu-from-theory
click 308 291 exercises
click 33 590 menu-from-exercises
click 647 451 about
click 33 590 menu-from-about
click 374 426 tests
click 195 66 reading
mask 10 300 160 330
click 150 462 reading-started
STEPS
  [ "$1" = last ] && echo "idle $idle idle-reading"
  cat <<STEPS
click 33 590 tests-from-reading
click 33 590 menu-from-tests
STEPS
  [ "$1" = last ] && echo "idle $idle idle-menu"
  cat <<STEPS
memory memory
click 781 18 -
wait-exit 15
STEPS
}
# The pacer shows its clock at the bottom right.
steps_pacer() {
  echo "mask 710 575 799 599"
  steps_plain "$1"
}
# Programs without steps of their own: start, first picture, idle, memory.
steps_plain() {
  echo "launch first"
  [ "$1" = last ] && echo "idle $idle idle-first"
  echo "memory memory"
}
steps_window() {
  echo "launch window"
  # As many clicks as the program makes, so both sides see as much input.
  local n=$1 i
  for ((i = 0; i < n; i++)); do
    if ((i % 2 == 0)); then echo "click 400 300 click-other"; else echo "click 400 300 click-back"; fi
  done
  [ "$2" = last ] && echo "idle $idle idle-window"
  echo "memory memory"
}
steps_program() {
  if declare -F "steps_$name" >/dev/null; then "steps_$name" "$1"; else steps_plain "$1"; fi
}

# One run: the watcher starts the program in its own folder and reads the
# steps; its result lines go to the run's file, prefixed with the run.
#   run_one <label> <refs> <run> <steps> <exe> [argument]
run_one() {
  local which=$1 refs=$2 run=$3 steps=$4 exe=$5 record=()
  shift 5
  [ "$run" = 0 ] && record=(--record)
  rm -f "$out/trace"
  (
    cd "$(dirname "$exe")"
    LUMETRA_TRACE="Z:${out//\//\\}\\trace" \
      "$watch" --refs "$refs" "${record[@]}" --server-pid "$server_pid" --x-pid "$x_pid" \
      -- wine "$exe" "$@" <<<"$steps"
  ) | sed "s/^/$which $run /" >>"$out/results"
  if [ -f "$out/trace" ]; then sed "s/^/$which $run trace /" "$out/trace" >>"$out/results"; fi
  # A display mode that the program set outlives it under Wine.
  wine "$yardstick" restore-mode >/dev/null 2>&1
}

echo "bench: $name and the one-colour window, a recording run and $runs measured runs each" >&2
clicks=$(steps_program first | grep -c '^click' || true)
for ((run = 0; run <= runs; run++)); do
  kind=run
  [ "$run" = "$runs" ] && kind=last
  run_one program "$out/refs-$name" "$run" "$(steps_program $kind)" "$program"
  run_one window "$out/refs-window" "$run" "$(steps_window "$clicks" $kind)" "$yardstick"
  echo "bench: run $run of $runs done" >&2
done
# What a window timer of 1 ms costs by itself, idle.
run_one timer "$out/refs-window" 1 "$(printf 'launch window\nidle %s idle-timer\n' "$idle")" "$yardstick" timer

# The table. Run 0 only records the pictures; its figures are left out.
LC_ALL=C awk -v name="$name" -v runs="$runs" -v idle="$idle" '
function stats(list,   n, v, i, j, t) {
  n = split(list, v, " ")
  if (n == 0) return "-"
  for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
  return sprintf("%.1f / %.1f / %.1f", v[1], (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2, v[n])
}
function add(key, value) { list[key] = (key in list) ? list[key] " " value : value }
function row(label, a, b) { printf "%-44s %-26s %s\n", label, a, b }
$2 == 0 { next }
$3 == "trace" { trace[$1, $2, $5 ($6 != "" ? " " $6 : "")] = $4; next }
$4 == "timeout" { timeouts = timeouts " " $1 ":" $3; next }
$3 == "memory" { add($1 " rss", $4 / 1024); add($1 " renderer", $5 / 1024); add($1 " own", ($4 - $5) / 1024); next }
$3 ~ /^idle-/ { idle_line[$1 " " $3] = $4 " " $5 " " $6; next }
{ add($1 " " $3, $4); order[$1, ++count[$1]] = $3 }
END {
  # Figures computed from others, run by run.
  for (r = 1; r <= runs; r++) {
    if (("program", r, "run") in trace) {
      dd = trace["program", r, "directdraw end"] - trace["program", r, "directdraw begin"]
      add("program startup", trace["program", r, "run"] - trace["program", r, "shown Intro_programu"] - dd)
      add("program directdraw", dd)
      add("program mode", trace["program", r, "mode end"] - trace["program", r, "mode begin"])
    }
  }
  split(list["program splash"], s, " "); split(list["program menu"], m, " ")
  for (i in s) add("program beyond", m[i] - s[i] - 2000)
  printf "%s beside a one-colour 800x600 window, %d runs each: min / median / max\n\n", name, runs
  row("", name, "one-colour window")
  first = (name == "coach") ? "splash" : "first"
  row("launch -> first picture, ms", stats(list["program " first]), stats(list["window window"]))
  if (name == "coach") {
    row("launch -> final picture (main menu), ms", stats(list["program menu"]), stats(list["window window"]))
    row("splash beyond its 2000 ms pause, ms", stats(list["program beyond"]), "-")
    row("  start-up work, DirectDraw aside, ms", stats(list["program startup"]), "-")
    row("  DirectDraw set-up, ms", stats(list["program directdraw"]), "-")
    row("  display mode switch, ms", stats(list["program mode"]), "-")
  }
  # A click that opens a screen, beside the window shown over the first; a
  # click back to the main menu, beside the second window hidden again.
  for (i = 1; i <= count["program"]; i++) {
    step = order["program", i]
    if (step == "splash" || step == "menu" || step == "first" || seen[step]++) continue
    back = step ~ /^menu-/
    row("click -> " step ", ms", stats(list["program " step]),
        stats(list["window " (back ? "click-back" : "click-other")]) (back ? " (hide)" : " (show)"))
  }
  for (k in idle_line) {
    split(idle_line[k], v, " "); split(k, who, " ")
    if (who[1] == "window") win_idle = v[1] " + " v[2] " + " v[3] " = " v[1] + v[2] + v[3]
    if (who[1] == "timer") timer_idle = v[1] " + " v[2] " + " v[3] " = " v[1] + v[2] + v[3]
  }
  for (k in idle_line) {
    split(idle_line[k], v, " "); split(k, who, " ")
    if (who[1] != "program") continue
    label = (who[2] == "idle-menu") ? "main menu" : (who[2] == "idle-reading") ? "timed reading" : "first screen"
    row("idle " idle " s on the " label ", % of a core", v[1] " + " v[2] " + " v[3] " = " v[1] + v[2] + v[3], win_idle)
  }
  row("  (program + Wine server + X server)", "", "")
  if (timer_idle != "") row("  the window with a 1 ms timer that does nothing", "", timer_idle)
  row("resident memory, MB", stats(list["program rss"]), stats(list["window rss"]))
  row("  of it the 3D renderer'"'"'s libraries, MB", stats(list["program renderer"]), stats(list["window renderer"]))
  row("  resident minus those, MB", stats(list["program own"]), stats(list["window own"]))
  if (timeouts != "") printf "\npictures that did not come:%s\n", timeouts
}' "$out/results"
echo "bench: results in $out/results, pictures in $out/refs-*" >&2
