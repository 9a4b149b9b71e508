#!/usr/bin/env bash
# Prepares the throw-away prefix of PrefixServicesTest (argument: the prefix's path): drive
# letters of three kinds, registry entries to read, and a search tree with what Windows
# programs cannot make under Wine: Unix links (one looping back) and a folder whose name
# Windows cannot open. Files are only ever created here: the prefix shares the rest of its
# files with the test prefix by hard links.
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix
quiet() { "$@" </dev/null >/dev/null 2>&1; }

# D: fixed (holds the search tree), E: a floppy drive, F: a CD drive.
for d in d e f; do
  mkdir -p "$prefix/drive_$d"
  ln -sfn "../drive_$d" "$prefix/dosdevices/$d:"
done
quiet wine reg add 'HKLM\Software\Wine\Drives' /v e: /d floppy /f
quiet wine reg add 'HKLM\Software\Wine\Drives' /v f: /d cdrom /f
quiet wine reg add 'HKCR\UT2004.Link\Shell\open\command' /ve /d '"C:\Game Dir\System\UT2004.exe" "%1"' /f
quiet wine reg add 'HKCR\FwTest.NoDefault\Shell' /v Other /d 'not the default' /f
# Drive kinds are read when Wine's services start: let the test start them afresh.
quiet wineserver -k

d=$prefix/drive_d
mkdir -p "$d/Alpha/Deep/More" "$d/Beta/a-first" "$d/Beta/zz-hidden" "$d/Delta/ut2004.exe" \
  "$d/Epsilon" "$d/star*" "$prefix/drive_c/searchtree/sub"
touch "$d/ut2004.exe" "$d/Alpha/UT2004.EXE" "$d/Alpha/notes.txt" "$d/Alpha/Deep/More/ut2004.exe" \
  "$d/Beta/a-first/ut2004.exe" "$d/Beta/ut2004.exe" "$d/Beta/zz-hidden/ut2004.exe" \
  "$d/Delta/ut2004.exe/ut2004.exe" "$d/Epsilon/config.ini" "$d/star*/ut2004.exe" \
  "$prefix/drive_c/searchtree/ut2004.exe" "$prefix/drive_c/searchtree/sub/UT2004.exe"
chmod a-w "$d/Beta/ut2004.exe"            # read-only for Windows
ln -s .. "$d/Beta/loop"                    # back to D:\ : a loop
ln -s ../../drive_c/searchtree "$d/Beta/outside"
