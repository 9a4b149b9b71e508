#!/usr/bin/env bash
# Builds and runs the file-search bench in its own Wine prefix (build/wine/bench). The first run
# generates the tree (about 100,000 files) and keeps it for later runs.
# Usage: bench/filesearch/run.sh [files] [rounds]
exec "$(dirname "$0")/../in-wine.sh" filesearch_bench.exe "$@"
