#!/usr/bin/env bash
# Builds and runs the crash bench in its own Wine prefix (build/wine/bench) on a private X
# display, where a crashed program is held by the debugger's box as on a desktop: the time from
# a game run's crash to the next demo's start.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export FW_BUILD_DIR=${FW_BUILD_DIR:-$root/build}
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
. "$root/scripts/wine-env.sh"
fw_xvfb_start
fw_wine_prefix "$FW_BUILD_DIR/wine/bench"
cleanup() {
  fw_wine_stop
  fw_xvfb_stop
}
trap cleanup EXIT
cd "$FW_BUILD_DIR/bin"
wine "$FW_BUILD_DIR/bin/crash_bench.exe" "$@" </dev/null
