#!/usr/bin/env bash
# Configures a tree with the tests off, as the README's Windows build does, and builds the
# program in it. Configuring is what broke (a target linking test equipment fails there); the
# build shows the program links without any. The tree is kept between runs, so that a second
# run only builds what changed; configuring again still reads every CMakeLists.txt.
# Usage: build-tests-off.sh CMAKE SOURCE BUILD GENERATOR [cmake arguments...]
set -euo pipefail
cmake=$1
source=$2
build=$3
generator=$4
shift 4
if [ -f "$build/CMakeCache.txt" ] && ! grep -qx "CMAKE_GENERATOR:INTERNAL=$generator" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
"$cmake" -S "$source" -B "$build" -G "$generator" "$@"
"$cmake" --build "$build" --target framewright --parallel 2
