#!/usr/bin/env bash
# Builds and runs the share bench in the benches' own Wine prefix (build/wine/bench).
exec "$(dirname "$0")/../in-wine.sh" share_bench.exe "$@"
