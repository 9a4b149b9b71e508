#!/usr/bin/env bash
# Prints how long framewright.exe takes from its launch to its window shown and idle, beside
# the same figure for a program that shows the same child windows as plain standard controls
# with none of our code (what the required windows cost by themselves under Wine), and for one
# that shows a single empty window. The last line is the goal figure: framewright.exe's median
# over the same-controls window's, at most 1.10. Runs in a throw-away Wine prefix under build/
# on a private X display.
#
# Usage: bench/startup/run.sh [ROUNDS]   (default 25)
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
rounds=${1:-25}
cpu=${FW_BENCH_CPU:-0}

if [ -z "${FW_BENCH_PINNED:-}" ]; then
  "$root/scripts/deps.sh"
  "$root/scripts/build.sh" >/dev/null
  if [ "$cpu" != all ] && command -v taskset >/dev/null; then
    exec env FW_BENCH_PINNED=1 taskset -c "$cpu" "$0" "$@"
  fi
fi

. "$root/scripts/wine-env.sh"
fw_xvfb_start
fw_wine_prefix "$build/wine/bench"
cleanup() {
  fw_wine_stop
  fw_xvfb_stop
}
trap cleanup EXIT

# The programs run from a folder of their own, so that the settings file framewright.exe
# keeps beside itself stays out of the build.
dir="$WINEPREFIX/drive_c/startup-bench"
rm -rf "$dir"
mkdir -p "$dir"
cp "$build/bin/framewright.exe" "$build/bin/startup_empty_window.exe" "$build/bin/startup_same_controls.exe" \
  "$build/bin/startup_bench.exe" "$dir/"
# Wine's background services go on starting for a moment after the prefix boots.
sleep 3
echo "Processor: ${cpu}"
wine "$dir/startup_bench.exe" --children-to 'C:\startup-bench\children.txt' "$rounds" \
  'C:\startup-bench\framewright.exe' 'C:\startup-bench\startup_same_controls.exe' \
  'C:\startup-bench\startup_empty_window.exe' \
  </dev/null 2>&1 | tr -d '\r'
