#!/usr/bin/env bash
# Runs the native tests of the engine units (the pacer's engine, the
# metronome's rhythm, the layout parser, the texts tool) built with clang's
# AddressSanitizer and UndefinedBehaviorSanitizer, in a build tree of their
# own (build/sanitize). Any finding fails its test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
tree=$build/sanitize
units=(pacer_engine_test rhythm_test layout_test texts_test)
# A tree configured with other options is configured anew from nothing, as
# scripts/build.sh does with its trees: its objects and cached settings
# belong to the others. The stamp holds the options it was made with.
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  -DLUMETRA_SANITIZE=ON -DLUMETRA_WERROR=OFF)
stamp=$tree/.lumetra-options
if [ ! -f "$tree/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${options[*]}" ]; then
  if [ -d "$tree" ]; then
    echo "sanitize: $tree was made with other options; configuring it anew"
    rm -rf "$tree"
  fi
  cmake -S "$root/tools" -B "$tree" -G Ninja "${options[@]}" >/dev/null
  echo "${options[*]}" >"$stamp"
fi
ninja -C "$tree" "${units[@]}" >"$tree/build.log" 2>&1 || { cat "$tree/build.log"; exit 1; }
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pattern="^($(IFS='|'; echo "${units[*]}"))\$"
ctest --test-dir "$tree" --output-on-failure -R "$pattern"
