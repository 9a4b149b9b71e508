#!/usr/bin/env bash
# Drive Q: of a throw-away prefix as a volume of its own, 64 KiB small, for the full-disk tests
# to fill: a tmpfs mounted on the prefix's drive_q (in-fresh-prefix.sh unmounts it at the end).
# Drive R: is a volume that refuses every write, as a write-protected or read-only mounted
# drive does: a settings file beside a program and a game's Stuff folder are put on it before
# it is made read-only. Where mounting is not allowed (not root, no tmpfs),
# C:\full-volume-skip.txt says why and the tests skip.
set -uo pipefail
prefix=$1
volume=$prefix/drive_q
mkdir -p "$volume"
if why=$(mount -t tmpfs -o size=64k,mode=0777 framewright-full-volume "$volume" 2>&1); then
  ln -sfn ../drive_q "$prefix/dosdevices/q:"
else
  printf 'cannot mount a 64 KiB tmpfs as drive Q: (%s)' "$why" >"$prefix/drive_c/full-volume-skip.txt"
  exit 0
fi

locked=$prefix/drive_r
mkdir -p "$locked"
if why=$(mount -t tmpfs -o size=64k,mode=0777 framewright-read-only-volume "$locked" 2>&1); then
  mkdir -p "$locked/fw" "$locked/UT2004Demo/Benchmark/Stuff" "$locked/UT2004Demo/System"
  printf '[ExePath]\r\nPath=\r\n' >"$locked/fw/Framewright.ini"
  if why=$(mount -o remount,ro "$locked" 2>&1); then
    ln -sfn ../drive_r "$prefix/dosdevices/r:"
  else
    printf 'cannot make drive R: read-only (%s)' "$why" >"$prefix/drive_c/read-only-volume-skip.txt"
  fi
else
  printf 'cannot mount a tmpfs as drive R: (%s)' "$why" >"$prefix/drive_c/read-only-volume-skip.txt"
fi
