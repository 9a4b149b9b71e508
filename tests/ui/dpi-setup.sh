#!/usr/bin/env bash
# The display's DPI for the layout tests, in a throw-away prefix: the number in this script's
# name (dpi-144.sh sets 144), as Wine's LogPixels.
set -euo pipefail
prefix=$1
name=$(basename "$0" .sh)
dpi=${name#dpi-}
WINEPREFIX=$prefix wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
WINEPREFIX=$prefix wineserver -k </dev/null >/dev/null 2>&1 || true
