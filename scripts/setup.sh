#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, then
# cross-builds libjpeg-turbo for Windows into the build tree. Quick and
# silent when everything is already there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}

# Nothing to do when this script last ran to its end after the system's
# packages and locales last changed, after it was itself last changed, and
# libjpeg-turbo is still built: the stamp says so without asking the
# package system, which takes most of a build that has nothing to do.
done_stamp=$build/deps/.setup-done
if [ -f "$done_stamp" ] && [ "$done_stamp" -nt "$0" ] && [ "$done_stamp" -nt /var/lib/dpkg/status ] &&
  { [ ! -e /usr/lib/locale/locale-archive ] || [ "$done_stamp" -nt /usr/lib/locale/locale-archive ]; } &&
  [ -f "$build/deps/mingw/lib/libjpeg.a" ]; then
  exit 0
fi

packages=(
  cmake ninja-build pkg-config dpkg-dev
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  googletest
  wine wine64 xvfb xauth x11-utils x11-apps imagemagick
  fonts-liberation fonts-comic-neue fonts-dejavu-core
  libcairo2-dev libjpeg62-turbo-dev locales
  libxext-dev libxtst-dev nasm
  hunspell hunspell-pl
  clang libclang-rt-14-dev libx11-dev gcc python3-minimal clang-format
  libpango1.0-dev libhyphen-dev hyphen-pl fonts-texgyre
)

# Every command the scripts call, with the package that brings it.
commands=(
  cmake:cmake ctest:cmake ninja:ninja-build pkg-config:pkg-config
  x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64-posix x86_64-w64-mingw32-windres:binutils-mingw-w64-x86-64
  wine:wine wineboot:wine winepath:wine wineserver:wine regedit:wine
  Xvfb:xvfb xwd:x11-apps convert:imagemagick localedef:locales hunspell:hunspell nasm:nasm
  clang++:clang clang-format:clang-format cc:gcc python3:python3-minimal
)

sudo_=""
[ "$(id -u)" -eq 0 ] || sudo_="sudo"

# One query for all packages: those not fully installed.
mapfile -t missing < <(
  { dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true; } |
    awk -v want="${packages[*]}" '$NF == "installed" { ok[$1] = 1 }
      END { n = split(want, p, " "); for (i = 1; i <= n; i++) if (!ok[p[i]]) print p[i] }'
)
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

not_found=()
for entry in "${commands[@]}"; do
  command -v "${entry%%:*}" >/dev/null 2>&1 || not_found+=("${entry%%:*} (package ${entry#*:})")
done
if [ ${#not_found[@]} -gt 0 ]; then
  echo "setup: these commands are still missing after the installation:" >&2
  printf '  %s\n' "${not_found[@]}" >&2
  exit 1
fi

# The programs run in a Polish Windows: code page 1250, Polish time format.
if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$'; then
  $sudo_ localedef -i pl_PL -c -f UTF-8 pl_PL.UTF-8
fi

# libjpeg-turbo for MinGW-w64: built from Debian's source package, static,
# with its SIMD code (assembled by nasm). Built again when the build's
# options here change (the stamp holds them).
jpeg_prefix=$build/deps/mingw
jpeg_options=(-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=ON -DREQUIRE_SIMD=ON -DWITH_TURBOJPEG=OFF
  -DWITH_JPEG8=OFF)
jpeg_stamp=$jpeg_prefix/.lumetra-options
if [ ! -f "$jpeg_prefix/lib/libjpeg.a" ] || [ "$(cat "$jpeg_stamp" 2>/dev/null)" != "${jpeg_options[*]}" ]; then
  src_dir=$build/deps/src
  mkdir -p "$src_dir"
  if ! ls -d "$src_dir"/libjpeg-turbo-*/ >/dev/null 2>&1; then
    if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
      # A deb-src entry for the same archive and suites as the binary one.
      echo "setup: adding a deb-src entry for Debian's archive"
      suites=$(. /etc/os-release && echo "$VERSION_CODENAME")
      $sudo_ tee /etc/apt/sources.list.d/lumetra-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suites
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
      $sudo_ apt-get update -qq
    fi
    (cd "$src_dir" && apt-get source -qq libjpeg-turbo >/dev/null 2>&1)
  fi
  jsrc=$(ls -d "$src_dir"/libjpeg-turbo-*/ | head -n 1)
  echo "setup: cross-building libjpeg-turbo from $(basename "$jsrc")"
  rm -rf "$build/deps/jpeg-build" "$jpeg_prefix"
  cmake -S "$jsrc" -B "$build/deps/jpeg-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$jpeg_prefix" "${jpeg_options[@]}" -Wno-dev >/dev/null
  cmake --build "$build/deps/jpeg-build" -j "${LUMETRA_JOBS:-$(nproc)}" --target install >/dev/null
  echo "${jpeg_options[*]}" >"$jpeg_stamp"
fi

mkdir -p "$(dirname "$done_stamp")"
touch "$done_stamp"
