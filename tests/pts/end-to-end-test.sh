#!/usr/bin/env bash
# The profile end to end, offline, with the real Phoronix Test Suite: the zips from its download
# cache, the profile installed, then batch-benchmark of two demos at one resolution, two runs
# each, against the stand-in game, which logs figures fixed by its control file. PTS's saved
# result must hold exactly those figures per demo, and Framewright's records of the same runs
# the same. Then all demos in one run: a result per demo, each named in its description.
# Usage: end-to-end-test.sh PTS-TARBALL PROFILE-FOLDER ZIP32 ZIP64 STANDIN-EXE (in a fresh prefix)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/pts-client.sh"
tarball=$1 profile=$2 zip32=$3 zip64=$4 standin=$5

"$here/../../scripts/install-standin.sh" "$WINEPREFIX" "$standin"
game=$WINEPREFIX/drive_c/UT2004Demo
# Each map and kind takes its figures in turn, run after run.
printf '[StandIn]\r\nRunTimeMs=200\r\n[StandIn:dm-rankin:botmatch]\r\nFigures=61.5,63.25\r\n[StandIn:ctf-bridgeoffate:flyby]\r\nFigures=97.125,99.5\r\n' \
    >"$game/Benchmark/standin.ini"

pts_client_setup "$tarball" "$profile" "$zip32" "$zip64"
pts install "$PTS_PROFILE_ID" >"$PTS_ROOT/install.out" 2>&1 || { cat "$PTS_ROOT/install.out"; fail "install"; }
install_log=$(cat "$PTS_ROOT/user/installed-tests/$PTS_PROFILE_ID/install.log" 2>/dev/null || true)
case "$install_log" in
    *"64-bit program: this Wine cannot start the 32-bit one."*) ;;
    *) cat "$PTS_ROOT/install.out"; fail "the install does not say it took the 64-bit program: $install_log" ;;
esac

options='framewright-ut2004.resolution=800 x 600;framewright-ut2004.renderer=Direct3D;framewright-ut2004.detail=Maximum'
pts_batch two-demos "$options;framewright-ut2004.demo=Botmatch - Rankin,Flyby - Bridge of Fate" 2 ||
    { cat "$PTS_ROOT/two-demos.out"; fail "batch-benchmark"; }
expected="Resolution: 800 x 600 - Renderer: Direct3D - Detail: Maximum - Demo: Botmatch - Rankin	61.5:63.25
Resolution: 800 x 600 - Renderer: Direct3D - Detail: Maximum - Demo: Flyby - Bridge of Fate	97.125:99.5"
saved=$(python3 "$here/results.py" pts "$(pts_composite two-demos)" 2>&1) || true
[ "$saved" = "$expected" ] ||
    { cat "$PTS_ROOT/two-demos.out"; fail "PTS saved:"$'\n'"$saved"$'\n'"expected:"$'\n'"$expected"; }

# Framewright's records, one per PTS run, in the game's results folder.
expected_records="Botmatch - Rankin	800x600	Direct3D	Maximum Details	61.5
Botmatch - Rankin	800x600	Direct3D	Maximum Details	63.25
Flyby - Bridge of Fate	800x600	Direct3D	Maximum Details	97.125
Flyby - Bridge of Fate	800x600	Direct3D	Maximum Details	99.5"
records=$(python3 "$here/results.py" records "$game/Benchmark/Results")
[ "$records" = "$expected_records" ] || fail "the records hold:"$'\n'"$records"$'\n'"expected:"$'\n'"$expected_records"

# All demos in one benchmark: a result per demo, told apart by its description though all figures
# are equal; the game's own block ("40.000000 / 75.500000 / 120.000000 fps", "Score = 74.700000")
# gives its average, not its score.
printf '[StandIn]\r\nRunTimeMs=50\r\nMin=40\r\nAvg=75.5\r\nMax=120\r\nScore=74.7\r\n' >"$game/Benchmark/standin.ini"
pts_batch all-demos "$options;framewright-ut2004.demo=All demos" 1 || { cat "$PTS_ROOT/all-demos.out"; fail "batch-benchmark"; }
expected=""
for demo in "Botmatch - Bridge of Fate" "Botmatch - Colossus" "Botmatch - Convoy" "Botmatch - Rankin" "Botmatch - Torlan" \
    "Flyby - Bridge of Fate" "Flyby - Colossus" "Flyby - Convoy" "Flyby - Rankin" "Flyby - Torlan"; do
    expected+="Resolution: 800 x 600 - Renderer: Direct3D - Detail: Maximum - Demo: $demo	75.5"$'\n'
done
saved=$(python3 "$here/results.py" pts "$(pts_composite all-demos)" 2>&1) || true
[ "$saved" = "${expected%$'\n'}" ] || { cat "$PTS_ROOT/all-demos.out"; fail "PTS saved for all demos:"$'\n'"$saved"; }
echo "PTS saved the stand-in's figures, and Framewright's records agree."
