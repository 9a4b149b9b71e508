#!/usr/bin/env bash
# Builds the project and runs one bench program in the benches' own Wine prefix (build/wine/bench),
# from the build's bin folder. --display first: on a private X display, for benches that need
# windows (a crashed program's debugger box among them). --32 first: the bench built 32-bit
# (build/bench32, from build/x86-bench), run under the WoW64 Wine kept beside the repository in
# a prefix of its own (build/wine/bench32) where programs see Windows XP.
# Usage: bench/in-wine.sh [--display] [--32] PROGRAM.exe [ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export FW_BUILD_DIR=${FW_BUILD_DIR:-$root/build}
display=
bits=64
while [ $# -gt 0 ]; do
  case "$1" in
    --display) display=1; shift ;;
    --32) bits=32; shift ;;
    *) break ;;
  esac
done
program=$1
shift
. "$root/scripts/wine-env.sh"
if [ "$bits" = 32 ]; then
  "$root/scripts/deps.sh" --bench32
  "$root/scripts/build.sh" --bench32 "${program%.exe}"
  . "$root/scripts/wine-wow64.sh"
  archive=$(fw_wow64_archive "$root")
  [ -n "$archive" ] || { echo "no WoW64 Wine beside the repository (../shared/wine-wow64)" >&2; exit 1; }
  fw_wow64_use "$archive" "$FW_BUILD_DIR"
  wine=$FW_WOW64_WINE
  bin=$FW_BUILD_DIR/bench32
else
  "$root/scripts/deps.sh"
  "$root/scripts/build.sh"
  wine=wine
  bin=$FW_BUILD_DIR/bin
fi
[ -z "$display" ] || fw_xvfb_start
cleanup() {
  if [ "$bits" = 32 ]; then fw_wow64_stop; else fw_wine_stop; fi
  [ -z "$display" ] || fw_xvfb_stop
}
trap cleanup EXIT
if [ "$bits" = 32 ]; then
  fw_wow64_prefix "$FW_BUILD_DIR/wine/bench32"
  fw_wow64_seen
else
  fw_wine_prefix "$FW_BUILD_DIR/wine/bench"
fi
cd "$bin"
"$wine" "$bin/$program" "$@" </dev/null
