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
# The Windows programs' target (LUMETRA_TARGET, see scripts/setup.sh). A
# tree configured with another toolchain or libjpeg-turbo is configured
# anew from nothing: its objects and cached settings belong to the other.
target=${LUMETRA_TARGET:-x86_64}
toolchain=$root/cmake/mingw-w64-$target.cmake
# libjpeg-turbo of the target, as scripts/setup.sh lays it out.
deps=$build/deps/mingw
[ "$target" = x86_64 ] || deps=$build/deps/mingw-$target
if [ -f "$build/win/CMakeCache.txt" ] &&
  ! { grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$build/win/CMakeCache.txt" &&
    grep -qxF "LUMETRA_DEPS:PATH=$deps" "$build/win/CMakeCache.txt"; }; then
  echo "build: the Windows tree was made for another target; configuring it anew for $target"
  rm -rf "$build/win"
fi
[ -f "$build/win/build.ninja" ] || cmake -S "$root" -B "$build/win" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DLUMETRA_DEPS="$deps" -DLUMETRA_HOST_TOOLS="$build/host" >/dev/null
cd "$build/win" && ninja -j "$jobs"
