#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, then
# cross-builds libjpeg-turbo for Windows into the build tree, for each
# target named (default: x86_64). Quick and silent when everything is
# already there.
#
#   scripts/setup.sh [TARGET...]   x86_64: the 64-bit programs; i686: the
#                                  32-bit ones, which start on 32-bit
#                                  Windows too
#
# Both cross toolchains are installed in any case. Testing the 32-bit
# programs runs Wine's 32-bit loader (wine32), a Linux program of the i386
# architecture: it needs a kernel that runs 32-bit programs, so with i686
# named it is installed only where a tiny 32-bit program runs, and
# <build>/deps/i386-kernel says "yes" or "no" (scripts/test.sh reads it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMETRA_BUILD:-$root/build}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(x86_64)
for target in "${targets[@]}"; do
  case $target in
    x86_64 | i686) ;;
    *)
      echo "setup: a target is x86_64 or i686, not $target" >&2
      exit 2
      ;;
  esac
done

# Where libjpeg-turbo of a target goes (scripts/build.sh passes the same).
jpeg_prefix_of() {
  if [ "$1" = x86_64 ]; then echo "$build/deps/mingw"; else echo "$build/deps/mingw-$1"; fi
}

# Nothing to do when this script last ran to its end for these targets
# after the system's packages and locales last changed, after it was itself
# last changed, and libjpeg-turbo is still built for each: the stamps say so
# without asking the package system, which takes most of a build that has
# nothing to do.
up_to_date=1
for target in "${targets[@]}"; do
  done_stamp=$build/deps/.setup-done-$target
  if ! { [ -f "$done_stamp" ] && [ "$done_stamp" -nt "$0" ] && [ "$done_stamp" -nt /var/lib/dpkg/status ] &&
    { [ ! -e /usr/lib/locale/locale-archive ] || [ "$done_stamp" -nt /usr/lib/locale/locale-archive ]; } &&
    [ -f "$(jpeg_prefix_of "$target")/lib/libjpeg.a" ] &&
    { [ "$target" != i686 ] || [ -f "$build/deps/i386-kernel" ]; }; }; then
    up_to_date=0
  fi
done
[ $up_to_date -eq 0 ] || exit 0

# fonts-wine holds Wine's own fonts (Marlett draws the caption buttons of
# the standard windows, Tahoma their texts): a recommended package, which
# the installation below skips unless named.
packages=(
  cmake ninja-build pkg-config dpkg-dev binutils
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev
  googletest
  wine wine64 fonts-wine xvfb xauth x11-utils x11-apps imagemagick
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
  i686-w64-mingw32-g++-posix:g++-mingw-w64-i686-posix i686-w64-mingw32-windres:binutils-mingw-w64-i686 ld:binutils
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

# i686: Wine's 32-bit loader, of the i386 architecture. Debian's wine starts
# it for every program once it is installed, so it is installed only where
# the kernel runs 32-bit programs (a tiny one, assembled here, must run):
# elsewhere no Windows program would start at all, and the 32-bit programs
# are built but not run.
if [[ " ${targets[*]} " == *" i686 "* ]]; then
  probe=$(mktemp -d)
  printf 'global _start\n_start:\n  mov eax, 1\n  xor ebx, ebx\n  int 0x80\n' >"$probe/exit.asm"
  kernel=no
  if { nasm -f elf32 -o "$probe/exit.o" "$probe/exit.asm" && ld -m elf_i386 -o "$probe/exit" "$probe/exit.o" &&
    "$probe/exit"; } >/dev/null 2>&1; then
    kernel=yes
  fi
  rm -rf "$probe"
  mkdir -p "$build/deps"
  echo "$kernel" >"$build/deps/i386-kernel"
  if [ "$kernel" = yes ]; then
    commands+=(/usr/lib/wine/wine:wine32:i386)
    if ! dpkg-query -W -f='${Status}\n' wine32:i386 2>/dev/null | grep -q ' installed$'; then
      if [ "$(dpkg --print-architecture)" != i386 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        echo "setup: adding the i386 architecture"
        $sudo_ dpkg --add-architecture i386
      fi
      echo "setup: installing wine32:i386"
      $sudo_ apt-get update -qq
      DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends wine32:i386 >/dev/null
    fi
  fi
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

# libjpeg-turbo for MinGW-w64, one for each target: built from Debian's
# source package, static, with its SIMD code (assembled by nasm). Built
# again when the toolchain or the build's options here change (the stamp
# holds them).
for target in "${targets[@]}"; do
  jpeg_prefix=$(jpeg_prefix_of "$target")
  jpeg_options=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-$target.cmake"
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=ON -DREQUIRE_SIMD=ON -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF)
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
      fetch_log=$build/deps/apt-get-source.log
      if ! (cd "$src_dir" && apt-get source -qq libjpeg-turbo) >"$fetch_log" 2>&1; then
        echo "setup: fetching Debian's source package of libjpeg-turbo (apt-get source) failed:" >&2
        cat "$fetch_log" >&2
        exit 1
      fi
    fi
    jsrc=$(ls -d "$src_dir"/libjpeg-turbo-*/ | head -n 1)
    echo "setup: cross-building libjpeg-turbo ($target) from $(basename "$jsrc")"
    rm -rf "$build/deps/jpeg-build-$target" "$jpeg_prefix"
    cmake -S "$jsrc" -B "$build/deps/jpeg-build-$target" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$jpeg_prefix" "${jpeg_options[@]}" -Wno-dev >/dev/null
    cmake --build "$build/deps/jpeg-build-$target" -j "${LUMETRA_JOBS:-$(nproc)}" --target install >/dev/null
    echo "${jpeg_options[*]}" >"$jpeg_stamp"
  fi
  touch "$build/deps/.setup-done-$target"
done
