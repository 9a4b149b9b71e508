#!/usr/bin/env bash
# Builds and runs the soak bench in its own Wine prefix (build/wine/bench): "framewright run
# --repeat 40" of 5 resolutions and 10 demos against the stand-in game with zero run time; an
# argument sets the number of runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export FW_BUILD_DIR=${FW_BUILD_DIR:-$root/build}
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
. "$root/scripts/wine-env.sh"
fw_wine_prefix "$FW_BUILD_DIR/wine/bench"
trap fw_wine_stop EXIT
cd "$FW_BUILD_DIR/bin"
wine "$FW_BUILD_DIR/bin/soak_bench.exe" "$@" </dev/null
