#!/usr/bin/env bash
# Builds the two-room tree in upward-include/ with the program's room helper: as it is (high/
# includes low/, which it links), then with a source in low/ that includes high/, which must stop
# the build at that include.
# Usage: upward-include.sh CMAKE SOURCE BUILD GENERATOR [cmake arguments...]
set -euo pipefail
cmake=$1
source=$2
build=$3
generator=$4
shift 4
tree="$source/tests/build/upward-include"
rm -rf "$build"
"$cmake" -S "$tree" -B "$build" -G "$generator" -DFRAMEWRIGHT_SOURCE="$source" -DUPWARD=OFF "$@" >/dev/null
"$cmake" --build "$build" >/dev/null
"$cmake" -S "$tree" -B "$build" -DUPWARD=ON >/dev/null
if output=$("$cmake" --build "$build" 2>&1); then
  echo "low/ included high/ and the build went through"
  exit 1
fi
if ! grep -q 'high/High.h: No such file' <<<"$output"; then
  echo "The build failed, but not at the upward include:"
  echo "$output"
  exit 1
fi
echo "Refused: $(grep -m1 'high/High.h' <<<"$output")"
