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

. "$(dirname "$0")/../../scripts/wine-wow64.sh"
fw_wow64_use "$archive" "$build" || { echo "cannot unpack $archive"; exit 1; }
wine=$FW_WOW64_WINE
programs=$build/wine/xp32/drive_c/fw32

case "$step" in
setup)
  bin32=$1
  test_program=$2
  fw_wow64_prefix "$build/wine/xp32"
  rm -rf "$programs"
  mkdir -p "$programs"
  for file in "$bin32/framewright.exe" "$bin32/framewright.com" "$bin32/UT2004.exe" "$test_program"; do
    cp "$file" "$programs/" || { echo "missing: $file (scripts/build.sh builds it)"; exit 1; }
  done
  seen=$(fw_wow64_seen)
  echo "$seen"
  [ "${seen##*: }" = winxp ] || { echo "the prefix does not show Windows XP"; exit 1; }
  ;;
run)
  export WINEPREFIX=$build/wine/xp32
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
  export WINEPREFIX=$build/wine/xp32
  fw_wow64_stop
  exit 0
  ;;
*)
  echo "unknown step: $step"
  exit 2
  ;;
esac
