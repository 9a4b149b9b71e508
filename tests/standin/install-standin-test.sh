#!/usr/bin/env bash
# Installs the stand-in game into the current (throw-away) prefix with scripts/install-standin.sh
# and plays one "Game Default" benchmark line through cmd.exe against what it installed.
# Usage: install-standin-test.sh UT2004.exe   (run inside in-fresh-prefix.sh)
set -uo pipefail
exe=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
game="$WINEPREFIX/drive_c/UT2004Demo"
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

"$root/scripts/install-standin.sh" "$WINEPREFIX" "$exe" || fail "install-standin.sh ended with $?"
for f in System/UT2004.exe System/UT2004.ini System/User.ini; do
  [ -f "$game/$f" ] || fail "missing $f"
done
for d in Benchmark/Stuff Benchmark/Results; do
  [ -d "$game/$d" ] || fail "missing folder $d"
done
grep -q $'^FullscreenViewportX=1024\r$' "$game/System/UT2004.ini" || fail "UT2004.ini is not Windows text with the width"
[ "$(grep -c $'\r$' "$game/System/User.ini")" = "$(wc -l <"$game/System/User.ini")" ] || fail "User.ini has a line without CR LF"

command=$(wine reg query 'HKCR\UT2004.Link\Shell\open\command' /ve </dev/null 2>/dev/null | tr -d '\r')
case "$command" in
  *'C:\UT2004Demo\System\UT2004.exe "%1"'*) ;;
  *) fail "registry command is: $command" ;;
esac

printf '%s\r\n' '..\System\ut2004.exe dm-rankin?game=engine.gameinfo exec=..\Benchmark\Stuff\flybyexec.txt -benchmark -seconds=70 -nosound %1 ini=..\\System\\UT2004.ini Userini=..\\System\\User.ini' \
  >"$game/System/framewright.bat"
(cd "$game/System" && wine cmd /c framewright.bat </dev/null >/dev/null 2>&1) || fail "the batch run failed"
log=$(tr -d '\r' <"$game/Benchmark/lowframerate.log" 2>/dev/null)
case "$log" in
  dm-rankin$'\n'[0-9]*.[0-9]*' / '[0-9]*.[0-9]*' / '[0-9]*.[0-9]*' fps'$'\n''Score = '[0-9]*.[0-9]*) ;;
  *) fail "lowframerate.log holds: $log" ;;
esac
grep -q 'Stand-in flyby, 1024x768, Direct3D, textures High, draw distance 0.800000' "$game/Benchmark/benchmark.log" ||
  fail "the run did not tell the settings it read: $(cat "$game/Benchmark/benchmark.log")"

# A second install keeps what the passes wrote into the game's own configuration.
sed -i 's/^FullscreenViewportX=1024/FullscreenViewportX=1600/' "$game/System/UT2004.ini"
"$root/scripts/install-standin.sh" "$WINEPREFIX" "$exe" || fail "second install ended with $?"
grep -q '^FullscreenViewportX=1600' "$game/System/UT2004.ini" || fail "a second install replaced UT2004.ini"

[ $failed = 0 ] && echo "install-standin: passed"
exit $failed
