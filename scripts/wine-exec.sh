#!/usr/bin/env bash
# Runs one Windows program in the project's Wine prefix and returns its exit
# code. Used by ctest as the cross-compiling emulator. With LUMETRA_SCREEN=small
# the program runs on the small X screen, where 800x600 cannot be set.
. "$(dirname "$0")/wine-env.sh"
if [ "${LUMETRA_SCREEN:-}" = small ]; then
  export DISPLAY=${LUMETRA_SMALL_DISPLAY:?the small screen is started by scripts/test.sh}
fi
exec wine "$@"
