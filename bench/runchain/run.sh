#!/usr/bin/env bash
# Builds and runs the run-chain bench in its own Wine prefix (build/wine/bench): a 5-resolution,
# 10-demo benchmark against the stand-in game with zero run time, five times over.
exec "$(dirname "$0")/../in-wine.sh" runchain_bench.exe "$@"
