#!/usr/bin/env bash
# Builds the two-room tree in upward-include/ with the program's room helper: as it is (high/
# includes low/, which it links), then with a source in low/ that includes high/, which must stop
# the build at that include.
# Usage: upward-include.sh CMAKE BUILD [cmake arguments for the first configure...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cmake=$1
build=$2
shift 2
rm -rf "$build"
"$cmake" -S "$here/upward-include" -B "$build" -DFRAMEWRIGHT_SOURCE="$here/../.." -DUPWARD=OFF "$@" >/dev/null
"$cmake" --build "$build" >/dev/null
"$cmake" -S "$here/upward-include" -B "$build" -DUPWARD=ON >/dev/null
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
