#!/usr/bin/env bash
# Makes the zip and reads it back: the programs, the users' guide as text with Windows' line
# ends (the developers' README is not for Windows users), the licence and the change log.
# The zip is made into a folder of its own, so that the one the PTS tests check stays as it is.
# Usage: package-contents.sh CPACK BUILD-TREE ZIP-NAME
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$2" && "$1" --config CPackConfig.cmake -B "$out" -D CPACK_OUTPUT_FILE_PREFIX="$out" >/dev/null)
python3 - "$out/$3" <<'PY'
import sys, zipfile
names = {n.split("/", 1)[1]: n for n in zipfile.ZipFile(sys.argv[1]).namelist()}
want = {"framewright.exe", "framewright.com", "Framewright-Guide.txt", "LICENSE", "CHANGELOG.md"}
assert set(names) == want, f"the zip holds {sorted(names)}"
guide = zipfile.ZipFile(sys.argv[1]).read(names["Framewright-Guide.txt"])
assert guide.startswith(b"# Framewright: a guide for Windows users\r\n"), guide[:60]
assert guide.count(b"\n") == guide.count(b"\r\n") > 50, "every line of the guide ends in CR LF"
print("the zip holds", ", ".join(sorted(names)))
PY
