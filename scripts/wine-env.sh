# Sourced by every script that runs a Windows program: a private Wine prefix
# in the build tree, a virtual desktop, font replacements, and (for a run of
# many programs) Xvfb and a persistent wineserver.
#
#   LUMETRA_BUILD    build tree (default: <repo>/build)
#   LUMETRA_DESKTOP  size of the default virtual desktop, WxH (default 1024x768)

lumetra_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lumetra_build=${LUMETRA_BUILD:-$lumetra_root/build}
export WINEPREFIX=$lumetra_build/wineprefix
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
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
# holds the "Small" desktop (640x480), on which 800x600 is refused.
lumetra_small_size=640x480

# Creates the prefix once and writes the desktop size and the font
# replacements whenever they differ from what the prefix holds.
wine_env_prepare() {
  local size=${LUMETRA_DESKTOP:-1024x768}
  mkdir -p "$lumetra_build"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.lumetra-ready" ]; then
      wineboot -i >/dev/null 2>&1
      wineserver -w
      touch "$WINEPREFIX/.lumetra-ready"
    fi
    local stamp="$WINEPREFIX/.lumetra-desktop"
    if [ "$(cat "$stamp" 2>/dev/null)" != "$size" ]; then
      local reg="$lumetra_build/lumetra-prefix.reg"
      cat >"$reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Default"="$size"
"Small"="$lumetra_small_size"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Arial"="Liberation Sans"
"Comic Sans MS"="Comic Neue"

[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]
"winemenubuilder.exe"=""
REG
      wine regedit /S "$reg" >/dev/null 2>&1
      # Font replacements are read when the server starts.
      wineserver -w
      echo "$size" >"$stamp"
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
lumetra_sound_to_files() {
  export LUMETRA_SOUND_DIR=$lumetra_build/sound
  mkdir -p "$LUMETRA_SOUND_DIR"
  export ALSA_CONFIG_PATH=$lumetra_build/sound-to-files.conf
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
#                          plus the small screen in LUMETRA_SMALL_DISPLAY,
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
    lumetra_start_xvfb "$lumetra_small_size"
    export LUMETRA_SMALL_DISPLAY=$lumetra_display
    lumetra_sound_to_files
  fi
  wine_env_prepare
  wineserver -p
  # Start Wine's own services now, on /dev/null: started by the first test,
  # they would keep its output pipe open and ctest would wait for them.
  wine cmd /c exit 0 >/dev/null 2>&1 </dev/null
}

wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  local pid
  for pid in "${lumetra_xvfb_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  lumetra_xvfb_pids=()
}
