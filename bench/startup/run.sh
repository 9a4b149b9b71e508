#!/usr/bin/env bash
# Prints how long framewright.exe takes from its launch to its window shown and idle, beside
# the same figure for a program that shows one empty window, and their ratio (goal: at most
# 1.3). Runs in a throw-away Wine prefix under build/ on a private X display.
# Usage: bench/startup/run.sh [ROUNDS]   (default 15)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${FW_BUILD_DIR:-$root/build}
export FW_BUILD_DIR=$build
rounds=${1:-15}

"$root/scripts/deps.sh"
"$root/scripts/build.sh" >/dev/null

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
cp "$build/bin/framewright.exe" "$build/bin/startup_empty_window.exe" "$build/bin/startup_bench.exe" "$dir/"
wine "$dir/startup_bench.exe" "$rounds" 'C:\startup-bench\framewright.exe' 'C:\startup-bench\startup_empty_window.exe' \
  </dev/null 2>&1 | tr -d '\r'
