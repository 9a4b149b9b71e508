#!/bin/sh
# Linux: Framewright under Wine, benchmarking the game installed in the Wine prefix. PTS runs this
# in the test's install folder with HOME set to it; the prefix is WINEPREFIX as the user set it,
# else .wine in the user's own home. The 32-bit program is the natural one (the game is 32-bit, so
# a Wine that runs the game runs it); a Wine that cannot start 32-bit programs gets the 64-bit one.
# Writes the executable PTS runs: one Framewright benchmark per PTS run.
here=$(pwd)
user_home=$(getent passwd "$(id -u)" | cut -d: -f6)
prefix=${WINEPREFIX:-${user_home:-/root}/.wine}

fail() {
    echo "$1"
    echo 1 > ~/install-exit-status
    exit 1
}

command -v unzip >/dev/null || fail "unzip is needed to unpack Framewright's zips, and was not found."
command -v wine >/dev/null || fail "wine is needed to run Framewright on Linux, and was not found."
# Each zip holds a folder of its own; its files go straight into win32/ or win64/.
for bits in 32 64; do
    rm -rf "win$bits"
    zip=$(ls Framewright-*-win$bits.zip 2>/dev/null | tail -n 1)
    [ -n "$zip" ] || fail "Framewright's $bits-bit zip is not in $here."
    unzip -q -o -j "$zip" -d "win$bits" || fail "$zip could not be unpacked."
done

# Wine would make a new, empty prefix there, without the game: say so instead (and the same at
# each run, in words PTS takes into its list of errors: "... was not found").
[ -d "$prefix" ] || fail "The Wine prefix $prefix was not found; WINEPREFIX must name the game's prefix."
export WINEPREFIX="$prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
# Its line ends in CR LF, as every line of the program does: the CR is taken off.
if version=$(wine win32/framewright.com --version </dev/null 2>/dev/null) && [ -n "$version" ]; then
    version=$(printf '%s' "$version" | tr -d '\r')
    program=win32/framewright.com
    echo "$version, 32-bit program, Wine prefix $prefix"
elif version=$(wine win64/framewright.com --version </dev/null 2>/dev/null) && [ -n "$version" ]; then
    version=$(printf '%s' "$version" | tr -d '\r')
    program=win64/framewright.com
    echo "$version, 64-bit program: this Wine cannot start the 32-bit one. Wine prefix $prefix"
else
    fail "Wine could start neither Framewright program in the prefix $prefix."
fi

# Framewright's figures come back through a file in the prefix: the Wine there may reach no other
# folder (a prefix without drive Z:).
cat > framewright-ut2004 <<EOF
#!/bin/sh
# Written by install.sh: one Framewright benchmark, its output and then its figures in \$LOG_FILE.
# FRAMEWRIGHT_GAME names the game (its folder or System\\UT2004.exe); without it Framewright finds
# it as "framewright run" does. FRAMEWRIGHT_RESULTS names the folder for its reports and records
# (default: the game's Benchmark\\Results). Linux paths are given to Wine as Wine names them.
export WINEPREFIX="\${WINEPREFIX:-$prefix}"
export WINEDEBUG="\${WINEDEBUG:--all}"
windows_path() {
    case "\$1" in
        /*) winepath -w "\$1" 2>/dev/null ;;
        *) printf '%s\n' "\$1" ;;
    esac
}
set -- run --repeat 1 "\$@"
[ -n "\$FRAMEWRIGHT_GAME" ] && set -- "\$@" --game "\$(windows_path "\$FRAMEWRIGHT_GAME")"
[ -n "\$FRAMEWRIGHT_RESULTS" ] && set -- "\$@" --results "\$(windows_path "\$FRAMEWRIGHT_RESULTS")"
if [ ! -d "\$WINEPREFIX" ]; then
    echo "Nothing was started: the Wine prefix \$WINEPREFIX was not found; WINEPREFIX must name the game's prefix." >"\$LOG_FILE"
    echo 1 > ~/test-exit-status
    exit
fi
name=framewright-pts-\$\$.txt
figures="\$WINEPREFIX/drive_c/windows/temp/\$name"
rm -f "\$figures"
wine "$here/$program" "\$@" --figures "C:\\\\windows\\\\temp\\\\\$name" </dev/null >"\$LOG_FILE" 2>&1
status=\$?
# A failed benchmark gives PTS no figure: its log then ends with Framewright's own words.
[ \$status -eq 0 ] && cat "\$figures" >>"\$LOG_FILE"
rm -f "\$figures"
echo \$status > ~/test-exit-status
EOF
chmod +x framewright-ut2004
echo 0 > ~/install-exit-status
