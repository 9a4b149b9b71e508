#!/usr/bin/env bash
# Makes the README's two pictures from the real programs, into docs/:
#   docs/main-window.png   the main window, drawn under Wine on a private X display (the window
#                          test's screenshot)
#   docs/compare-page.png  the comparison page of two records that real benchmarks against the
#                          stand-in game wrote (Direct3D, then OpenGL), in headless Chromium
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FW_BUILD_DIR:-$root/build}
export FW_BUILD_DIR=$build
"$root/scripts/deps.sh" --pictures
"$root/scripts/build.sh" >/dev/null

. "$root/scripts/wine-env.sh"
fw_xvfb_start
fw_wine_prefix "$build/wine/shots"
profile=$(mktemp -d)
trap 'fw_wine_stop; fw_xvfb_stop; rm -rf "$profile"' EXIT
shots="$WINEPREFIX/drive_c/shots"
rm -rf "$shots" "$WINEPREFIX/drive_c/screenshots"
mkdir -p "$shots" "$root/docs"
cd "$build/bin"

wine ./ui_main_window_test.exe --gtest_filter='*LooksAsDrawnAndSavesAScreenshot' </dev/null >/dev/null
convert "$WINEPREFIX/drive_c/screenshots/main-window.bmp" "$root/docs/main-window.png"

wine ./record_bench.exe --keep 'C:\shots' </dev/null
wine ./framewright.exe compare 'C:\shots\direct3d.json' 'C:\shots\opengl.json' --output 'C:\shots\compare.htm' </dev/null
chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --user-data-dir="$profile" --hide-scrollbars \
  --screenshot="$root/docs/compare-page.png" --window-size=1100,2800 "file://$shots/compare.htm" \
  </dev/null >/dev/null 2>&1
# Down to the page's own height: the white below its last line goes.
convert "$root/docs/compare-page.png" -background white -gravity north -splice 0x1 -trim +repage \
  -bordercolor white -border 16 "$root/docs/compare-page.png"
echo "written: docs/main-window.png docs/compare-page.png"
