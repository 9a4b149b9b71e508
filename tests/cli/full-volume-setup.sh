#!/usr/bin/env bash
# Drive Q: of a throw-away prefix as a volume of its own, 64 KiB small, for the full-disk tests
# to fill: a tmpfs mounted on the prefix's drive_q (in-fresh-prefix.sh unmounts it at the end).
# Where mounting is not allowed (not root, no tmpfs), C:\full-volume-skip.txt says why and the
# tests skip.
set -uo pipefail
prefix=$1
volume=$prefix/drive_q
mkdir -p "$volume"
if why=$(mount -t tmpfs -o size=64k,mode=0777 framewright-full-volume "$volume" 2>&1); then
  ln -sfn ../drive_q "$prefix/dosdevices/q:"
else
  printf 'cannot mount a 64 KiB tmpfs as drive Q: (%s)' "$why" >"$prefix/drive_c/full-volume-skip.txt"
fi
