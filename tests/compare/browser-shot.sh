#!/usr/bin/env bash
# Looks at a comparison page once in a real browser: the real program writes the page of two
# records (the gold record and an OpenGL variant of it) in the test prefix, headless Chromium
# takes its screenshot, and the picture must exist and not be blank. The picture stays.
# Usage: browser-shot.sh FRAMEWRIGHT.exe RECORD.json OUT.png   (WINEPREFIX set, as ./test does)
set -euo pipefail
exe=$1
record=$2
png=$3
: "${WINEPREFIX:?run through ./test, which sets the Wine prefix}"

work=$(mktemp -d "$WINEPREFIX/drive_c/fwbrowser.XXXXXX")
profile=$(mktemp -d)
trap 'rm -rf "$work" "$profile"' EXIT
name=$(basename "$work")
cp "$record" "$work/a.json"
sed -e 's/"Direct3D"/"OpenGL"/' -e 's/"fps": 61.5,/"fps": 55.1,/' -e 's/"fps": 52.75,/"fps": 47.3,/' \
  "$record" >"$work/b.json"

wine "$exe" compare "C:\\$name\\a.json" "C:\\$name\\b.json" --output "C:\\$name\\page.htm" </dev/null
[ -s "$work/page.htm" ] || { echo "no page was written"; exit 1; }

rm -f "$png"
timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$profile" --screenshot="$png" --window-size=1100,1400 \
  "file://$work/page.htm" </dev/null >/dev/null 2>&1 || true
[ -s "$png" ] || { echo "Chromium made no screenshot"; exit 1; }

# Not blank: bars and text in many colours, and ink enough to darken the white page.
colours=$(identify -format '%k' "$png")
mean=$(convert "$png" -colorspace Gray -format '%[fx:mean]' info:)
echo "screenshot $png: $colours colours, mean grey $mean"
[ "$colours" -gt 32 ] || { echo "too few colours: blank?"; exit 1; }
awk -v m="$mean" 'BEGIN { exit !(m < 0.98) }' || { echo "nearly all white: blank?"; exit 1; }
