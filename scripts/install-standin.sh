#!/usr/bin/env bash
# Installs the stand-in game into a Wine prefix as C:\UT2004Demo and registers it the way the
# game registers itself, so that "Find UT 2004 Demo !" finds it. Usage: install-standin.sh PREFIX UT2004.exe
set -euo pipefail
prefix=$1
exe=$2
game="$prefix/drive_c/UT2004Demo"
mkdir -p "$game/System" "$game/Benchmark/Stuff" "$game/Benchmark/Results"
if [ -f "$exe" ]; then
  cp "$exe" "$game/System/UT2004.exe"
fi
WINEPREFIX=$prefix wine reg add 'HKCR\UT2004.Link\Shell\open\command' /ve /d '"C:\UT2004Demo\System\UT2004.exe" "%1"' /f \
  </dev/null >/dev/null 2>&1
