#!/usr/bin/env bash
# Builds and runs the crash bench in its own Wine prefix (build/wine/bench) on a private X
# display, where a crashed program is held by the debugger's box as on a desktop: the time from
# a game run's crash to the next demo's start.
exec "$(dirname "$0")/../in-wine.sh" --display crash_bench.exe "$@"
