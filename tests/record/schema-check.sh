#!/usr/bin/env bash
# The run record's published schema, checked with a real validator (python3-jsonschema): records
# made end to end by the window and by the console program (record_samples.exe, under Wine), the
# gold files, and a table of records that both the schema and the comparison's loader must refuse
# (or both take). See check-schema.py.
# Usage: schema-check.sh record_samples.exe framewright.com SOURCE_ROOT   (WINEPREFIX set, as ./test does)
set -euo pipefail
samples=$1
console=$2
root=$3
: "${WINEPREFIX:?run through ./test, which sets the Wine prefix}"

work=$(mktemp -d "$WINEPREFIX/drive_c/fwschema.XXXXXX")
trap 'rm -rf "$work"' EXIT
name=$(basename "$work")
mkdir "$work/made"
wine "$samples" "C:\\$name\\made" </dev/null
# The system's Python, with the validator scripts/deps.sh installs.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" "$root/tests/record/check-schema.py" "$root/schema/framewright-run.schema.json" "$console" \
  "$work" "C:\\$name" "$work/made/window.json" "$work/made/command-line.json" \
  "$root/tests/record/gold/benchmark.json" "$root/tests/compare/gold/a.json" "$root/tests/compare/gold/b.json"
