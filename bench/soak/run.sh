#!/usr/bin/env bash
# Builds and runs the soak bench in its own Wine prefix (build/wine/bench): "framewright run
# --repeat 40" of 5 resolutions and 10 demos against the stand-in game with zero run time; an
# argument sets the number of runs.
exec "$(dirname "$0")/../in-wine.sh" soak_bench.exe "$@"
