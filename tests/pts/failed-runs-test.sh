#!/usr/bin/env bash
# Benchmarks that fail give PTS no number, and its test log says why in Framewright's words:
# a demo the stand-in logs no figure for (framewright run exits 1), a benchmark that stops
# because the game left a width that is none of the five (exits 4), beside a demo that works.
# Then a prefix with no game at all: every run fails, with Framewright's own message; and a
# WINEPREFIX that names no prefix, told at the install and at each run.
# Usage: failed-runs-test.sh PTS-TARBALL PROFILE-FOLDER ZIP32 ZIP64 STANDIN-EXE (in a fresh prefix)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/pts-client.sh"
tarball=$1 profile=$2 zip32=$3 zip64=$4 standin=$5

pts_client_setup "$tarball" "$profile" "$zip32" "$zip64"
options='framewright-ut2004.resolution=640 x 480;framewright-ut2004.renderer=OpenGL;framewright-ut2004.detail=Minimum'

# WINEPREFIX names no prefix: the install fails and says so, and makes no prefix there.
missing=$PTS_ROOT/no-prefix
WINEPREFIX=$missing pts install "$PTS_PROFILE_ID" >"$PTS_ROOT/no-prefix-install.out" 2>&1 || true
install_failed=$PTS_ROOT/user/installed-tests/$PTS_PROFILE_ID/install-failed.log
grep -qxF "The Wine prefix $missing was not found; WINEPREFIX must name the game's prefix." "$install_failed" ||
    { cat "$PTS_ROOT/no-prefix-install.out"; fail "the failed install does not name the missing prefix"; }
[ ! -e "$missing" ] || fail "the install made a prefix at $missing"

# No game yet: the install works, the run fails with Framewright's message and saves no value.
pts install "$PTS_PROFILE_ID" >"$PTS_ROOT/install.out" 2>&1 || { cat "$PTS_ROOT/install.out"; fail "install"; }
pts_batch no-game "$options;framewright-ut2004.demo=Flyby - Rankin" 1 || { cat "$PTS_ROOT/no-game.out"; fail "batch-benchmark"; }
saved=$(python3 "$here/results.py" pts "$(pts_composite no-game)" 2>&1) || true
expected="Resolution: 640 x 480 - Renderer: OpenGL - Detail: Minimum - Demo: Flyby - Rankin	error: The test quit with a non-zero exit status. E: Nothing was started: the game was not found."
[ "$saved" = "$expected" ] || { cat "$PTS_ROOT/no-game.out"; fail "PTS saved:"$'\n'"$saved"$'\n'"expected:"$'\n'"$expected"; }

# A prefix gone since the install: each run says so, in words PTS takes into its list of errors.
WINEPREFIX=$missing pts_batch no-prefix "$options;framewright-ut2004.demo=Flyby - Rankin" 1 ||
    { cat "$PTS_ROOT/no-prefix.out"; fail "batch-benchmark"; }
saved=$(python3 "$here/results.py" pts "$(pts_composite no-prefix)" 2>&1) || true
expected="Resolution: 640 x 480 - Renderer: OpenGL - Detail: Minimum - Demo: Flyby - Rankin	error: The test quit with a non-zero exit status. E: Nothing was started: the Wine prefix $missing was not found; WINEPREFIX must name the game's prefix."
[ "$saved" = "$expected" ] || { cat "$PTS_ROOT/no-prefix.out"; fail "PTS saved:"$'\n'"$saved"$'\n'"expected:"$'\n'"$expected"; }
[ ! -e "$missing" ] || fail "the run made a prefix at $missing"

"$here/../../scripts/install-standin.sh" "$WINEPREFIX" "$standin"
game=$WINEPREFIX/drive_c/UT2004Demo
printf '[StandIn]\r\nRunTimeMs=200\r\n[StandIn:dm-rankin:botmatch]\r\nNoBlock=1\r\n[StandIn:as-convoy:flyby]\r\nRewriteWidth=999\r\n[StandIn:dm-rankin:flyby]\r\nFigure=88.5\r\n' \
    >"$game/Benchmark/standin.ini"
pts_batch failures "$options;framewright-ut2004.demo=Botmatch - Rankin,Flyby - Convoy,Flyby - Rankin" 1 ||
    { cat "$PTS_ROOT/failures.out"; fail "batch-benchmark"; }
saved=$(python3 "$here/results.py" pts "$(pts_composite failures)" 2>&1) || true
# The failed runs are saved without a value, with PTS's word for the failure.
failed="error: The test quit with a non-zero exit status."
expected="Resolution: 640 x 480 - Renderer: OpenGL - Detail: Minimum - Demo: Botmatch - Rankin	$failed
Resolution: 640 x 480 - Renderer: OpenGL - Detail: Minimum - Demo: Flyby - Convoy	$failed
Resolution: 640 x 480 - Renderer: OpenGL - Detail: Minimum - Demo: Flyby - Rankin	88.5"
[ "$saved" = "$expected" ] || { cat "$PTS_ROOT/failures.out"; fail "PTS saved:"$'\n'"$saved"$'\n'"expected:"$'\n'"$expected"; }

# The saved test logs hold Framewright's output of each run, the failed ones too.
logs=$(cat "$PTS_ROOT"/user/test-results/failures/test-logs/*/*.log)
for cause in "    Botmatch - Rankin: no result logged by the game" \
    "The benchmark stopped: the game left the width \"999\" in C:\\UT2004Demo\\Benchmark\\Stuff\\"; do
    [[ "$logs" == *"$cause"* ]] || { echo "$logs"; fail "no test log names the cause: $cause"; }
done
[ "$(grep -c "The test quit with a non-zero exit status." "$PTS_ROOT/failures.out")" -eq 2 ] ||
    { cat "$PTS_ROOT/failures.out"; fail "PTS does not tell both failed runs"; }
echo "Failed benchmarks gave PTS no number, and the logs say why."
