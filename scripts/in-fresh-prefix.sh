#!/usr/bin/env bash
# Runs a test program in a throw-away copy of the test prefix, with its own Wine server, for
# tests that change drive letters or other machine-wide settings. Usage: in-fresh-prefix.sh wine prog args...
set -uo pipefail
. "$(dirname "$0")/wine-env.sh"
base=${WINEPREFIX:?WINEPREFIX must name the booted test prefix}
copy=$(mktemp -d "${TMPDIR:-/tmp}/fw-prefix.XXXXXX")
# The prefix is large and mostly only read: share its files by hard links, but give the copy
# registry files of its own (Wine replaces them as wholes, yet they must not be shared).
cp -al "$base"/. "$copy"/
for reg in "$base"/*.reg; do
  cp --remove-destination "$reg" "$copy/$(basename "$reg")"
done
export WINEPREFIX=$copy
export FW_FRESH_PREFIX=$copy
fw_wine_boot_server
"$@"
rc=$?
wineserver -k </dev/null >/dev/null 2>&1 || true
rm -rf "$copy"
exit $rc
