#!/usr/bin/env bash
# Installs the stand-in game (test and demo equipment, not the game) into a Wine prefix as
# C:\UT2004Demo and registers it the way the game registers itself, so that "Find UT 2004 Demo !"
# finds it. Usage: install-standin.sh PREFIX UT2004.exe
# The executable is always replaced; the two configuration files only when missing, so that a
# prefix keeps what earlier runs wrote into them.
set -euo pipefail
prefix=$1
exe=$2
defaults="$(cd "$(dirname "$0")/.." && pwd)/tools/standin/defaults"
[ -f "$exe" ] || { echo "install-standin.sh: the stand-in game is not built: $exe" >&2; exit 1; }

game="$prefix/drive_c/UT2004Demo"
mkdir -p "$game/System" "$game/Benchmark/Stuff" "$game/Benchmark/Results"
cp "$exe" "$game/System/UT2004.exe"
for ini in UT2004.ini User.ini; do
  if [ ! -f "$game/System/$ini" ]; then
    # The game's files are Windows text: CR LF line ends.
    sed 's/\r$//; s/$/\r/' "$defaults/$ini" >"$game/System/$ini"
  fi
done
# As the game registers itself: the program's path as it is, then "%1" in quotes.
WINEPREFIX=$prefix wine reg add 'HKCR\UT2004.Link\Shell\open\command' /ve /d 'C:\UT2004Demo\System\UT2004.exe "%1"' /f \
  </dev/null >/dev/null 2>&1
