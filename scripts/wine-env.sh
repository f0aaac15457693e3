# Sourced by every script that runs a Windows program: a private Wine prefix
# in the build tree, a virtual desktop, font replacements, and (for a run of
# many programs) Xvfb and a persistent wineserver; for a test run, lanes
# (wine_env_start_lanes).
#
#   LUMETRA_BUILD    build tree (default: <repo>/build)
#   LUMETRA_DESKTOP  size of the default virtual desktop, WxH (default 1024x768)

lumetra_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lumetra_build=${LUMETRA_BUILD:-$lumetra_root/build}
export WINEPREFIX=$lumetra_build/wineprefix
# A 64-bit prefix, as most users' Windows: it runs the 64-bit programs, and
# the 32-bit ones (the i686 tree) in its 32-bit half where wine32 is
# installed, with the registry's two views kept apart as on Windows.
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# A 64-bit prefix is run by Wine's 64-bit loader itself. Debian's wine
# command takes the 32-bit loader whenever wine32 is installed, which only
# hands a 64-bit prefix on to the 64-bit one, and which cannot run at all,
# or only emulated and slowly, on a kernel without 32-bit support: so a
# wine (and wine-stable, which Wine's tools call) of the build tree comes
# first, and starts the 64-bit loader as the command does without wine32.
if [ "$WINEARCH" = win64 ] && [ -x /usr/lib/wine/wine64 ]; then
  lumetra_wine_bin=$lumetra_build/wine64-bin
  if [ ! -x "$lumetra_wine_bin/wine-stable" ]; then
    mkdir -p "$lumetra_wine_bin"
    printf '#!/bin/sh\nexport WINELOADER=/usr/lib/wine/wine64\nexec /usr/lib/wine/wine64 "$@"\n' >"$lumetra_wine_bin/wine.$$"
    chmod +x "$lumetra_wine_bin/wine.$$"
    mv -f "$lumetra_wine_bin/wine.$$" "$lumetra_wine_bin/wine"
    ln -sf wine "$lumetra_wine_bin/wine-stable"
  fi
  case ":$PATH:" in
    *":$lumetra_wine_bin:"*) ;;
    *) export PATH="$lumetra_wine_bin:$PATH" ;;
  esac
fi
export WINEDLLOVERRIDES="mscoree,mshtml="
# A test run plays its sound through ALSA alone (see lumetra_sound_to_files).
if [ -n "${LUMETRA_SOUND_DIR:-}" ]; then
  export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winepulse.drv=d"
fi
# A Polish system: ANSI code page 1250 and the Polish time format.
export LC_ALL=pl_PL.UTF-8
# DirectDraw grants a display mode only when it fits the X screen, so the X
# screen of a test run is as large as the virtual desktop: larger modes are
# refused as on a monitor that cannot show them. A second, small X screen
# (640x480, on which 800x600 is refused) has a Wine server and prefix of its
# own, whose desktop is that small: every program sees one desktop, as on a
# PC (two desktops of one server can see each other's monitor size).
lumetra_small_size=640x480
lumetra_xvfb_pids=()
lumetra_lanes=()

# What a prefix is made with: its architecture, Wine's version and the
# loaders and servers installed (path, size, time), so that a prefix made by
# another Wine installation (a 64-bit-only one cannot start 32-bit
# programs) or for another architecture is noticed.
lumetra_wine_made_with() {
  local f
  echo "WINEARCH=$WINEARCH"
  wine --version 2>/dev/null || echo "no wine"
  for f in "$(command -v wine)" "$(command -v wineserver)" /usr/lib/wine/wine /usr/lib/wine/wine64 \
    /usr/lib/wine/wineserver32 /usr/lib/wine/wineserver64; do
    [ -e "$f" ] && stat -L -c '%n %s %Y' "$f"
  done
  return 0
}

# Creates the prefix (anew when it was made with another Wine or
# architecture) and writes its settings (desktop size, font replacements,
# renderer) whenever they differ from what the prefix holds.
wine_env_prepare() {
  local size=${LUMETRA_DESKTOP:-1024x768} made_with
  mkdir -p "$lumetra_build"
  (
    flock 9
    made_with=$(lumetra_wine_made_with)
    if [ -f "$WINEPREFIX/.lumetra-ready" ] && [ "$(cat "$WINEPREFIX/.lumetra-ready")" != "$made_with" ]; then
      echo "wine-env: the Wine prefix was made with another Wine installation; making it anew" >&2
      wineserver -k >/dev/null 2>&1 || true
      wineserver -w >/dev/null 2>&1 || true
      rm -rf "$WINEPREFIX"
    fi
    if [ ! -f "$WINEPREFIX/.lumetra-ready" ]; then
      if ! wineboot -i >"$lumetra_build/wineboot.log" 2>&1; then
        echo "wine-env: making the Wine prefix in $WINEPREFIX (wineboot -i) failed:" >&2
        cat "$lumetra_build/wineboot.log" >&2
        exit 1
      fi
      wineserver -w
      echo "$made_with" >"$WINEPREFIX/.lumetra-ready"
    fi
    # The settings of the prefix, written again whenever they differ from
    # those it was given last. The fonts' path names the folder of Wine's
    # own fonts (Debian's fonts-wine: Marlett draws the caption buttons of
    # the standard windows, Tahoma is their face), where this Wine does not
    # look by itself. Direct3D's renderer "no3d": the programs use
    # DirectDraw only to switch the display mode, which works the same
    # without it, and Wine then sets up no OpenGL context on software
    # rendering (most of a second at start and tens of MB).
    local reg="$lumetra_build/lumetra-prefix.reg" stamp="$WINEPREFIX/.lumetra-settings.reg"
    cat >"$reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Default"="$size"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts]
"Path"="Z:\\\\usr\\\\share\\\\wine\\\\fonts"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Arial"="Liberation Sans"
"Comic Sans MS"="Comic Neue"

[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]
"winemenubuilder.exe"=""

[HKEY_CURRENT_USER\\Software\\Wine\\Direct3D]
"renderer"="no3d"
REG
    if ! cmp -s "$reg" "$stamp"; then
      wine regedit /S "$reg" >/dev/null 2>&1
      # Font replacements are read when the server starts.
      wineserver -w
      cp "$reg" "$stamp"
    fi
  ) 9>"$lumetra_build/.wine-env.lock"
}

# Starts an X server of the given size on a free display; prints its name.
# The server picks the display itself (-displayfd), so that runs started at
# the same time never share one.
lumetra_start_xvfb() {
  local size=$1 fifo number=""
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  lumetra_xvfb_pids+=($!)
  read -r -t 20 number <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$number" ]; then
    echo "wine-env: Xvfb did not start" >&2
    return 1
  fi
  lumetra_display=":$number"
}

# Sound without a sound card: Wine plays through ALSA, and an ALSA
# configuration of the run sends every sound into files of LUMETRA_SOUND_DIR
# (ALSA's file plugin; 16-bit mono samples at 44.1 kHz, a new file each time
# a program opens the sound output), where tests count what was played.
# ALSA_CONFIG_PATH replaces the system's configuration for this run only.
# The folder is the argument (default: <build>/sound).
lumetra_sound_to_files() {
  export LUMETRA_SOUND_DIR=${1:-$lumetra_build/sound}
  mkdir -p "$LUMETRA_SOUND_DIR"
  export ALSA_CONFIG_PATH=$LUMETRA_SOUND_DIR.conf
  cat >"$ALSA_CONFIG_PATH" <<ALSA
pcm.!default {
  type plug
  slave { pcm "to_files"; format S16_LE; rate 44100; channels 1 }
}
pcm.to_files {
  type file
  slave.pcm { type null }
  file "$LUMETRA_SOUND_DIR/sound.raw"
  format "raw"
  truncate false
}
ALSA
  case ";$WINEDLLOVERRIDES;" in
    *";winepulse.drv=d;"*) ;;
    *) export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winepulse.drv=d" ;;
  esac
}

# Starts the X servers a run needs and a persistent wineserver.
#   wine_env_start         the user's display if there is one, else Xvfb
#   wine_env_start tests   Xvfb always (tests never touch a real screen),
#                          and sound into files (lumetra_sound_to_files)
wine_env_start() {
  lumetra_xvfb_pids=()
  # A server left from another run would keep its desktop on another X
  # display; start from none.
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  if [ "${1:-}" = tests ] || [ -z "${DISPLAY:-}" ]; then
    lumetra_start_xvfb "${LUMETRA_DESKTOP:-1024x768}"
    export DISPLAY=$lumetra_display
  fi
  if [ "${1:-}" = tests ]; then
    lumetra_sound_to_files
  fi
  wine_env_prepare
  wineserver -p
  # Start Wine's own services now, on /dev/null: started by the first test,
  # they would keep its output pipe open and ctest would wait for them.
  wine cmd /c exit 0 >/dev/null 2>&1 </dev/null
}

# How many lanes a test run takes: LUMETRA_LANES, or else three for every
# four cores, at least 2, at most one for each 1.5 GB of free memory. A test
# holds its lane's screen and pointer while it waits on a program; most of
# its time goes on waiting, so lanes may outnumber free cores a little. A
# lane (its Wine servers, X servers and the programs of one test) takes
# about half a gigabyte at most; 1.5 GB each leaves room for the rest.
lumetra_lane_count() {
  if [ -n "${LUMETRA_LANES:-}" ]; then
    echo "$LUMETRA_LANES"
    return
  fi
  local lanes memory_kb by_memory
  lanes=$(($(nproc) * 3 / 4))
  memory_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
  by_memory=$((${memory_kb:-0} / 1500000))
  [ "$lanes" -le "$by_memory" ] || lanes=$by_memory
  [ "$lanes" -ge 2 ] || lanes=2
  echo "$lanes"
}

# Lanes of a test run: N sets of what a Windows test holds for itself while
# it runs, so that N tests run at once without meeting. Each lane has its
# own pair of X servers (the default screen and the small one: its own
# pointer and display mode), for each of them its own copy of the prepared
# prefix (its own Wine server, registry and fonts folder; the small one's
# desktop is 640x480), and its own sound folder. Lane i lives in
# <build>/lanes/i; its file "env" holds the variables that put a program
# into it (scripts/wine-exec.sh reads it for the lane that ctest hands the
# test). Also writes <build>/lanes/resources.json, ctest's resource file
# that lists the lanes.
wine_env_start_lanes() {
  local n=$1 i lane
  lumetra_xvfb_pids=()
  lumetra_lanes=()
  lumetra_lanes_dir=$lumetra_build/lanes
  # Servers left by an interrupted run (one killed outright): its Wine
  # servers are ended and waited for before their prefixes go (a prefix made
  # anew can get the inode, and so the server's socket, of a deleted one),
  # and its X servers are ended.
  local prefixes=() pid
  for lane in "$lumetra_lanes_dir"/*/wineprefix "$lumetra_lanes_dir"/*/small-prefix; do
    [ -d "$lane" ] && prefixes+=("$lane")
  done
  for lane in "${prefixes[@]}"; do WINEPREFIX=$lane wineserver -k >/dev/null 2>&1 || true; done
  for lane in "${prefixes[@]}"; do WINEPREFIX=$lane wineserver -w >/dev/null 2>&1 || true; done
  if [ -f "$lumetra_lanes_dir/xvfb-pids" ]; then
    while read -r pid; do
      if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then kill "$pid" 2>/dev/null || true; fi
    done <"$lumetra_lanes_dir/xvfb-pids"
  fi
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  wine_env_prepare
  rm -rf "$lumetra_lanes_dir"
  mkdir -p "$lumetra_lanes_dir"
  for ((i = 0; i < n; i++)); do
    lane=$lumetra_lanes_dir/$i
    mkdir -p "$lane"
    lumetra_copy_prefix "$WINEPREFIX" "$lane/wineprefix"
    lumetra_copy_prefix "$WINEPREFIX" "$lane/small-prefix"
    sed -i "s/^\"Default\"=\"${LUMETRA_DESKTOP:-1024x768}\"\$/\"Default\"=\"$lumetra_small_size\"/" \
      "$lane/small-prefix/user.reg"
    if ! grep -qxF "\"Default\"=\"$lumetra_small_size\"" "$lane/small-prefix/user.reg"; then
      echo "wine-env: the small prefix's desktop size was not found in $lane/small-prefix/user.reg" >&2
      return 1
    fi
    lumetra_start_xvfb "${LUMETRA_DESKTOP:-1024x768}" || return 1
    local default=$lumetra_display
    lumetra_start_xvfb "$lumetra_small_size" || return 1
    printf '%s\n' "${lumetra_xvfb_pids[@]: -2}" >>"$lumetra_lanes_dir/xvfb-pids"
    (
      lumetra_sound_to_files "$lane/sound"
      cat >"$lane/env" <<ENV
export WINEPREFIX='$lane/wineprefix'
export DISPLAY='$default'
export LUMETRA_SMALL_PREFIX='$lane/small-prefix'
export LUMETRA_SMALL_DISPLAY='$lumetra_display'
export LUMETRA_SOUND_DIR='$LUMETRA_SOUND_DIR'
export ALSA_CONFIG_PATH='$ALSA_CONFIG_PATH'
export WINEDLLOVERRIDES='$WINEDLLOVERRIDES'
ENV
    )
    lumetra_lanes+=("$lane")
  done
  # Each lane's server and Wine's services, all lanes at once (see
  # wine_env_start for why the services start here).
  local pids=()
  for lane in "${lumetra_lanes[@]}"; do
    (
      . "$lane/env"
      wineserver -p
      wine cmd /c exit 0 >/dev/null 2>&1 </dev/null
    ) &
    pids+=($!)
    (
      . "$lane/env"
      export WINEPREFIX=$LUMETRA_SMALL_PREFIX DISPLAY=$LUMETRA_SMALL_DISPLAY
      wineserver -p
      wine cmd /c exit 0 >/dev/null 2>&1 </dev/null
    ) &
    pids+=($!)
  done
  local status=0
  for i in "${pids[@]}"; do wait "$i" || status=1; done
  {
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"lane": ['
    for ((i = 0; i < n; i++)); do
      printf '%s{"id": "%d", "slots": 1}' "$([ "$i" -gt 0 ] && echo ', ')" "$i"
    done
    printf ']}]}\n'
  } >"$lumetra_lanes_dir/resources.json"
  return $status
}

# A copy of a prepared prefix that shares its files only where nothing
# writes them: the system's libraries are linked, not copied (most of the
# prefix's 700 MB), the registry and every other folder are copied. Wine
# writes the libraries only when it updates a prefix, and a prefix made by
# another Wine is made anew before it is copied.
lumetra_copy_prefix() {
  local from=$1 to=$2 entry
  mkdir -p "$to"
  (
    shopt -s dotglob
    for entry in "$from"/*; do
      [ "$(basename "$entry")" = drive_c ] || cp -a "$entry" "$to/"
    done
  )
  mkdir -p "$to/drive_c"
  (cd "$from/drive_c" && find . -mindepth 1 -maxdepth 1 ! -name windows -exec cp -a {} "$to/drive_c/" \;)
  mkdir -p "$to/drive_c/windows"
  local name
  for entry in "$from"/drive_c/windows/*; do
    name=$(basename "$entry")
    case $name in
      system32 | syswow64 | winsxs) cp -al "$entry" "$to/drive_c/windows/" 2>/dev/null || cp -a "$entry" "$to/drive_c/windows/" ;;
      *) cp -a "$entry" "$to/drive_c/windows/" ;;
    esac
  done
}

wine_env_stop() {
  local lane
  for lane in "${lumetra_lanes[@]}"; do
    WINEPREFIX=$lane/wineprefix wineserver -k >/dev/null 2>&1 || true
    WINEPREFIX=$lane/small-prefix wineserver -k >/dev/null 2>&1 || true
  done
  for lane in "${lumetra_lanes[@]}"; do
    WINEPREFIX=$lane/wineprefix wineserver -w >/dev/null 2>&1 || true
    WINEPREFIX=$lane/small-prefix wineserver -w >/dev/null 2>&1 || true
  done
  lumetra_lanes=()
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  local pid
  for pid in "${lumetra_xvfb_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  lumetra_xvfb_pids=()
}
