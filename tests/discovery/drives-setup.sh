#!/usr/bin/env bash
# Drive letters for the game-location tests, in a throw-away prefix: D: and E: are fixed drives
# (empty folders of the prefix), F: is an optical drive, and C: is reported as a network drive so
# that a search of the fixed drives covers D: and E: only.
set -euo pipefail
prefix=$1
for d in d e f; do
  mkdir -p "$prefix/drive_$d"
  ln -sfn "../drive_$d" "$prefix/dosdevices/$d:"
done
# Every stream detached: Wine's background services would otherwise hold ctest's pipe.
wine reg add 'HKLM\Software\Wine\Drives' /v 'c:' /d network /f </dev/null >/dev/null 2>&1
wine reg add 'HKLM\Software\Wine\Drives' /v 'f:' /d cdrom /f </dev/null >/dev/null 2>&1
# The drive types are read when the server starts; the test starts it afresh.
wineserver -k </dev/null >/dev/null 2>&1 || true
