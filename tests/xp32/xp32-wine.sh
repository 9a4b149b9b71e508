#!/usr/bin/env bash
# Runs the 32-bit programs' tests under a Wine that runs 32-bit Windows programs (Wine 10 in its
# WoW64 mode, from the archive beside the repository), in a prefix of its own where programs see
# Windows XP. Debian's Wine 8 and its server, which the other tests use, are left alone.
#
# Usage: xp32-wine.sh ARCHIVE BUILD-DIR setup BIN32-DIR TEST-PROGRAM.exe
#        xp32-wine.sh ARCHIVE BUILD-DIR run [GTEST-ARGS...]
#        xp32-wine.sh ARCHIVE BUILD-DIR stop
# setup unpacks the archive into BUILD-DIR/wine10 and boots BUILD-DIR/wine/xp32 (each once), and
# copies the 32-bit programs and the test program to C:\fw32 there. run runs the test program.
# stop ends that prefix's Wine server and whatever still runs in it.
# Exits 77 (the tests' "skipped") when the archive is not there.
set -uo pipefail
archive=$1
build=$2
step=$3
shift 3

if [ ! -f "$archive" ]; then
  echo "Skipped: no WoW64 Wine at $archive, so the 32-bit programs are not run."
  exit 77
fi

wine_dir=$build/wine10
wine=$wine_dir/bin/wine
export WINESERVER=$wine_dir/bin/wineserver
export WINEPREFIX=$build/wine/xp32
export WINEARCH=win64
export WINEDEBUG=-all
# No browser for the opened reports (the tests read them), no .NET or HTML engine to install.
export WINEDLLOVERRIDES="mscoree,mshtml,winebrowser.exe="
programs=$WINEPREFIX/drive_c/fw32

quiet() { "$@" </dev/null >/dev/null 2>&1; }

case "$step" in
setup)
  bin32=$1
  test_program=$2
  if [ ! -f "$wine_dir/.fw-unpacked" ]; then
    rm -rf "$wine_dir"
    tar -xJf "$archive" -C "$build" || { echo "cannot unpack $archive"; exit 1; }
    touch "$wine_dir/.fw-unpacked"
  fi
  if [ ! -f "$WINEPREFIX/.fw-ready" ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    quiet "$wine" wineboot -i
    # The version the programs see, and no debugger holding a crashed program: a crashed game
    # must end with its exception code, as on a machine without one.
    quiet "$wine" reg add 'HKCU\Software\Wine' /v Version /d winxp /f
    for node in 'HKLM\Software\Microsoft' 'HKLM\Software\Wow6432Node\Microsoft'; do
      quiet "$wine" reg add "$node\\Windows NT\\CurrentVersion\\AeDebug" /v Debugger /d false /f
    done
    quiet "$WINESERVER" -w
    # z: would let a drive search walk the whole Linux file system.
    rm -f "$WINEPREFIX/dosdevices/z:"
    touch "$WINEPREFIX/.fw-ready"
  fi
  rm -rf "$programs"
  mkdir -p "$programs"
  for file in "$bin32/framewright.exe" "$bin32/framewright.com" "$bin32/UT2004.exe" "$test_program"; do
    cp "$file" "$programs/" || { echo "missing: $file (scripts/build.sh builds it)"; exit 1; }
  done
  version=$("$wine" reg query 'HKCU\Software\Wine' /v Version 2>/dev/null | tr -d '\r' | awk '$1 == "Version" { print $3 }')
  echo "Wine: $("$wine" --version), prefix $WINEPREFIX, Windows version seen: $version"
  [ "$version" = winxp ] || { echo "the prefix does not show Windows XP"; exit 1; }
  ;;
run)
  # The test program is a 64-bit one, which this Wine runs too; it checks what the 32-bit ones
  # print. gtest's own summary must be there: a Wine that runs nothing prints nothing.
  log=$(mktemp)
  (cd "$programs" && "$wine" 'C:\fw32\xp32_test.exe' "$@" </dev/null 2>&1) | tr -d '\r' | tee "$log"
  rc=${PIPESTATUS[0]}
  grep -q '^\[  PASSED  \] [1-9]' "$log" || { echo "no test passed"; rc=1; }
  rm -f "$log"
  exit "$rc"
  ;;
stop)
  quiet "$WINESERVER" -k
  exit 0
  ;;
*)
  echo "unknown step: $step"
  exit 2
  ;;
esac
