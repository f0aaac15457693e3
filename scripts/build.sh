#!/usr/bin/env bash
# One command for the whole build: the native build-time tools first, then
# the Windows programs and tests, both incremental. Ninja is run directly
# (CMake would only start it), and runs CMake again itself when needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
"$root/scripts/setup.sh"
jobs=${LUMETRA_JOBS:-$(nproc)}
if [ -f "$root/tools/CMakeLists.txt" ]; then
  [ -f "$build/host/build.ninja" ] || cmake -S "$root/tools" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  (cd "$build/host" && ninja -j "$jobs")
fi
[ -f "$build/win/build.ninja" ] || cmake -S "$root" -B "$build/win" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DLUMETRA_DEPS="$build/deps/mingw" -DLUMETRA_HOST_TOOLS="$build/host" >/dev/null
cd "$build/win" && ninja -j "$jobs"
