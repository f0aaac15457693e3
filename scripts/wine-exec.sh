#!/usr/bin/env bash
# Runs one Windows program in the project's Wine prefix and returns its exit
# code. Used by ctest as the cross-compiling emulator. A test that ctest
# handed a lane (CTEST_RESOURCE_GROUP_0_LANE, "id:N,slots:1") runs in that
# lane's prefix, X screens and sound folder (wine_env_start_lanes). With
# LUMETRA_SCREEN=small the program runs on the small X screen, where 800x600
# cannot be set, with the lane's Wine server and prefix of that screen.
. "$(dirname "$0")/wine-env.sh"
if [ -n "${CTEST_RESOURCE_GROUP_0_LANE:-}" ]; then
  lane=${CTEST_RESOURCE_GROUP_0_LANE#id:}
  lane=${lane%%,*}
  . "$lumetra_build/lanes/$lane/env"
fi
if [ "${LUMETRA_SCREEN:-}" = small ]; then
  export DISPLAY=${LUMETRA_SMALL_DISPLAY:?the small screen is started by scripts/test.sh}
  export WINEPREFIX=${LUMETRA_SMALL_PREFIX:?the small screen is started by scripts/test.sh}
fi
exec wine "$@"
