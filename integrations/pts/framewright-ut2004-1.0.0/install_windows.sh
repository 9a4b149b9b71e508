#!/bin/sh
# Windows: the 32-bit program, which starts on every Windows from XP on. PTS runs this (through
# Cygwin's bash) in the test's install folder. Writes the executable PTS runs: one Framewright
# benchmark per PTS run.
rm -rf win32
zip=$(ls Framewright-*-win32.zip 2>/dev/null | tail -n 1)
if [ -z "$zip" ] || ! unzip -q -o -j "$zip" -d win32; then
    echo "Framewright's 32-bit zip is not in $(pwd), or could not be unpacked."
    echo 1 > ~/install-exit-status
    exit 1
fi
chmod +x win32/framewright.com
./win32/framewright.com --version

cat > framewright-ut2004 <<'EOF'
#!/bin/sh
# Written by install_windows.sh: one Framewright benchmark, its output and then its figures in
# $LOG_FILE. FRAMEWRIGHT_GAME names the game (its folder or System\UT2004.exe); without it
# Framewright finds it as "framewright run" does. FRAMEWRIGHT_RESULTS names the folder for its
# reports and records (default: the game's Benchmark\Results).
set -- run --repeat 1 "$@"
[ -n "$FRAMEWRIGHT_GAME" ] && set -- "$@" --game "$FRAMEWRIGHT_GAME"
[ -n "$FRAMEWRIGHT_RESULTS" ] && set -- "$@" --results "$FRAMEWRIGHT_RESULTS"
rm -f figures.txt
./win32/framewright.com "$@" --figures figures.txt </dev/null >"$LOG_FILE" 2>&1
status=$?
# A failed benchmark gives PTS no figure: its log then ends with Framewright's own words.
[ $status -eq 0 ] && cat figures.txt >>"$LOG_FILE"
rm -f figures.txt
echo $status > ~/test-exit-status
EOF
chmod +x framewright-ut2004
echo 0 > ~/install-exit-status
