#!/usr/bin/env bash
# One command for the whole build: the native build-time tools first, then
# the Windows programs and tests of each target named, all incremental.
# Ninja is run directly (CMake would only start it), and runs CMake again
# itself when needed.
#
#   scripts/build.sh [TARGET...]   x86_64 (the default) into <build>/win
#                                  with its medium in <build>/medium, i686
#                                  (the 32-bit programs) into <build>/i686
#                                  with its medium in <build>/medium-i686
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(x86_64)
"$root/scripts/setup.sh" "${targets[@]}"
jobs=${LUMETRA_JOBS:-$(nproc)}
[ -f "$build/host/build.ninja" ] || cmake -S "$root/tools" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
(cd "$build/host" && ninja -j "$jobs")
# Each target has a tree and a medium of its own, with libjpeg-turbo of
# that target as scripts/setup.sh lays it out. A tree configured with
# another toolchain, libjpeg-turbo or medium is configured anew from
# nothing: its objects and cached settings belong to the other.
for target in "${targets[@]}"; do
  toolchain=$root/cmake/mingw-w64-$target.cmake
  if [ "$target" = x86_64 ]; then
    tree=$build/win deps=$build/deps/mingw medium=$build/medium
  else
    tree=$build/$target deps=$build/deps/mingw-$target medium=$build/medium-$target
  fi
  if [ -f "$tree/CMakeCache.txt" ] &&
    ! { grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$tree/CMakeCache.txt" &&
      grep -qxF "LUMETRA_DEPS:PATH=$deps" "$tree/CMakeCache.txt" &&
      grep -qxF "LUMETRA_MEDIUM:PATH=$medium" "$tree/CMakeCache.txt"; }; then
    echo "build: $tree was made for another target; configuring it anew for $target"
    rm -rf "$tree"
  fi
  start=$(date +%s)
  [ -f "$tree/build.ninja" ] || cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DLUMETRA_DEPS="$deps" -DLUMETRA_MEDIUM="$medium" -DLUMETRA_HOST_TOOLS="$build/host" >/dev/null
  (cd "$tree" && ninja -j "$jobs")
  echo "build: the $target tree ($tree) in $(($(date +%s) - start)) s"
done
