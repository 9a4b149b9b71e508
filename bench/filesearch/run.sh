#!/usr/bin/env bash
# Builds and runs the file-search bench in its own Wine prefix (build/wine/bench). The first run
# generates the tree (about 100,000 files) and keeps it for later runs.
# Usage: bench/filesearch/run.sh [files] [rounds]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export FW_BUILD_DIR=${FW_BUILD_DIR:-$root/build}
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
. "$root/scripts/wine-env.sh"
fw_wine_prefix "$FW_BUILD_DIR/wine/bench"
trap fw_wine_stop EXIT
wine "$FW_BUILD_DIR/bin/filesearch_bench.exe" "$@" </dev/null
