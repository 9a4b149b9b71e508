#!/usr/bin/env bash
# Prints how long framewright.exe takes from its launch to its window shown and idle, beside
# the same figure for a program that shows the same child windows as plain standard controls
# with none of our code (what the required windows cost by themselves under Wine), and for one
# that shows a single empty window. The last line is the goal figure: framewright.exe's median
# over the same-controls window's, at most 1.10. Runs in a throw-away Wine prefix under build/
# on a private X display.
#
# Usage: bench/startup/run.sh [--32] [ROUNDS]   (default 25)
#
# --32: the 32-bit framewright.exe (build/bin32) against the other two built 32-bit
# (build/bench32), under the WoW64 Wine kept beside the repository, in its prefix
# build/wine/bench32 where programs see Windows XP.
#
# FW_BENCH_DPI=144 bench/startup/run.sh: the display at 144 DPI (Wine's LogPixels; 96 by default).
#
# Everything (X server, Wine server, both programs) runs on one processor (FW_BENCH_CPU, 0 by
# default; "all" to leave it unpinned). Building a window under Wine is a long chain of round
# trips between the program and the Wine server; on this machine's virtual processors a round
# trip that wakes the other processor costs many times what it does on hardware, and which
# processor each side lands on changes from run to run. On one processor the figures are
# steady; both programs are measured the same way.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${FW_BUILD_DIR:-$root/build}
export FW_BUILD_DIR=$build
bits=64
if [ "${1:-}" = --32 ]; then
  bits=32
  shift
fi
rounds=${1:-25}
cpu=${FW_BENCH_CPU:-0}

if [ -z "${FW_BENCH_PINNED:-}" ]; then
  if [ "$bits" = 32 ]; then
    "$root/scripts/deps.sh" --bench32
    "$root/scripts/build.sh" --bench32 startup_bench startup_same_controls startup_empty_window >/dev/null
  else
    "$root/scripts/deps.sh"
    "$root/scripts/build.sh" >/dev/null
  fi
  if [ "$cpu" != all ] && command -v taskset >/dev/null; then
    exec env FW_BENCH_PINNED=1 taskset -c "$cpu" "$0" $([ "$bits" = 32 ] && echo --32) "$rounds"
  fi
fi

. "$root/scripts/wine-env.sh"
fw_xvfb_start
if [ "$bits" = 32 ]; then
  . "$root/scripts/wine-wow64.sh"
  archive=$(fw_wow64_archive "$root")
  [ -n "$archive" ] || { echo "no WoW64 Wine beside the repository (../shared/wine-wow64)" >&2; exit 1; }
  fw_wow64_use "$archive" "$build"
  fw_wow64_prefix "$build/wine/bench32"
  wine=$FW_WOW64_WINE
  program=$build/bin32/framewright.exe
  bin=$build/bench32
  stop=fw_wow64_stop
  fw_wow64_seen
else
  fw_wine_prefix "$build/wine/bench"
  wine=wine
  program=$build/bin/framewright.exe
  bin=$build/bin
  stop=fw_wine_stop
fi
# The display's DPI, read by each program at its start: set every time, as the prefix is kept.
dpi=${FW_BENCH_DPI:-96}
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
$stop
"$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true
cleanup() {
  $stop
  fw_xvfb_stop
}
trap cleanup EXIT

# The programs run from a folder of their own, so that the settings file framewright.exe
# keeps beside itself stays out of the build.
dir="$WINEPREFIX/drive_c/startup-bench"
rm -rf "$dir"
mkdir -p "$dir"
cp "$program" "$dir/"
for helper in startup_bench.exe startup_same_controls.exe startup_empty_window.exe; do cp "$bin/$helper" "$dir/"; done
# Wine's background services go on starting for a moment after the prefix boots.
sleep 3
echo "Processor: ${cpu}, display: ${dpi} DPI"
"$wine" "$dir/startup_bench.exe" --children-to 'C:\startup-bench\children.txt' "$rounds" \
  'C:\startup-bench\framewright.exe' 'C:\startup-bench\startup_same_controls.exe' \
  'C:\startup-bench\startup_empty_window.exe' \
  </dev/null 2>&1 | tr -d '\r'
