#!/usr/bin/env bash
# Builds and runs the run-chain bench in its own Wine prefix (build/wine/bench): a 5-resolution,
# 10-demo benchmark against the stand-in game with zero run time, five times over.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export FW_BUILD_DIR=${FW_BUILD_DIR:-$root/build}
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
. "$root/scripts/wine-env.sh"
fw_wine_prefix "$FW_BUILD_DIR/wine/bench"
trap fw_wine_stop EXIT
cd "$FW_BUILD_DIR/bin"
wine "$FW_BUILD_DIR/bin/runchain_bench.exe" "$@" </dev/null
