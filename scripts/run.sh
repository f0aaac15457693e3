#!/usr/bin/env bash
# Builds what is needed and starts one of the programs under Wine (the
# course unless named: scripts/run.sh metronom), in a virtual-desktop window
# on the user's display, from the medium folder where its files lie beside
# it, as a user starts it. Without a display it runs on
# a virtual X screen, saves a screenshot after LUMETRA_SHOT_AFTER seconds
# (default 8) and prints the screenshot's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
name=${1:-coach}
# The build may create the Polish locale; a shell started before it existed
# cannot switch to it, so the rest runs in a new one.
if [ -z "${LUMETRA_BUILT:-}" ]; then
  "$root/scripts/build.sh" >/dev/null
  LUMETRA_BUILT=1 exec "$0" "$@"
fi
program=${LUMETRA_PROGRAM:-}
if [ -z "$program" ] && [ -f "$build/medium/$name.exe" ]; then program=$build/medium/$name.exe; fi
if [ -z "$program" ]; then
  program=$(find "$build/win" -name "$name.exe" -not -path "*/tests/*" | head -n 1)
fi
if [ -z "$program" ]; then
  echo "run: no program named $name" >&2
  exit 2
fi
. "$root/scripts/wine-env.sh"
had_display=${DISPLAY:-}
trap wine_env_stop EXIT
wine_env_start
cd "$(dirname "$program")"
if [ -n "$had_display" ]; then
  wine "$program"
else
  (wine "$program" >/dev/null 2>&1 &)
  sleep "${LUMETRA_SHOT_AFTER:-8}"
  shot=$build/screenshots/run.png
  mkdir -p "$(dirname "$shot")"
  xwd -root -silent | convert xwd:- "png:$shot"
  echo "screenshot: $shot"
fi
