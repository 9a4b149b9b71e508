#!/usr/bin/env bash
# Builds the project and runs one bench program in the benches' own Wine prefix (build/wine/bench),
# from the build's bin folder. --display first: on a private X display, for benches that need
# windows (a crashed program's debugger box among them).
# Usage: bench/in-wine.sh [--display] PROGRAM.exe [ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export FW_BUILD_DIR=${FW_BUILD_DIR:-$root/build}
display=
if [ "${1:-}" = --display ]; then
  display=1
  shift
fi
program=$1
shift
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
. "$root/scripts/wine-env.sh"
[ -z "$display" ] || fw_xvfb_start
fw_wine_prefix "$FW_BUILD_DIR/wine/bench"
cleanup() {
  fw_wine_stop
  [ -z "$display" ] || fw_xvfb_stop
}
trap cleanup EXIT
cd "$FW_BUILD_DIR/bin"
wine "$FW_BUILD_DIR/bin/$program" "$@" </dev/null
