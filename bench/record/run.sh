#!/usr/bin/env bash
# Builds and runs the run-record bench in its own Wine prefix (build/wine/bench).
# Usage: bench/record/run.sh            the figures
#        bench/record/run.sh --keep DIR  two sample records (Direct3D, OpenGL) into DIR (a Windows path)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export FW_BUILD_DIR=${FW_BUILD_DIR:-$root/build}
"$root/scripts/deps.sh"
"$root/scripts/build.sh" >/dev/null
. "$root/scripts/wine-env.sh"
fw_wine_prefix "$FW_BUILD_DIR/wine/bench"
trap fw_wine_stop EXIT
cd "$FW_BUILD_DIR/bin"
wine "$FW_BUILD_DIR/bin/record_bench.exe" "$@" </dev/null
