#!/usr/bin/env bash
# Makes the README's pictures from the real programs, into docs/:
#   docs/main-window.png   the main window, drawn under Wine on a private X display (the window
#                          test's screenshot)
#   docs/main-window-144.png  the same at 144 DPI (Wine's LogPixels, set for the picture only)
#   docs/compare-page.png  the comparison page of two records that real benchmarks against the
#                          stand-in game wrote (Direct3D, then OpenGL), in headless Chromium
#   docs/ranking-page.png  the ranking page of a folder of eight records, real benchmarks against
#                          the stand-in game with its figures set per record (record_bench --keep),
#                          labelled by hand; its first resolution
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
dpi() {  # the display's DPI for the programs started after it
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1
  fw_wine_stop
  fw_wine_boot_server
}
dpi 144
wine ./ui_dpi_test.exe --gtest_filter='*LooksAsDrawnAndSavesAScreenshot' </dev/null >/dev/null
dpi 96
convert "$WINEPREFIX/drive_c/screenshots/main-window-144.bmp" "$root/docs/main-window-144.png"

wine ./record_bench.exe --keep 'C:\shots' </dev/null
wine ./framewright.exe compare 'C:\shots\direct3d.json' 'C:\shots\opengl.json' --output 'C:\shots\compare.htm' </dev/null
shot() {  # page.htm picture.png height
  chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$profile" --hide-scrollbars \
    --screenshot="$2" --window-size="1100,$3" "file://$1" </dev/null >/dev/null 2>&1
}
shot "$shots/compare.htm" "$root/docs/compare-page.png" 2800
# Down to the page's own height: the white below its last line goes.
convert "$root/docs/compare-page.png" -background white -gravity north -splice 0x1 -trim +repage \
  -bordercolor white -border 16 "$root/docs/compare-page.png"

labels=()
n=0
for letter in A B C D E F G H; do
  n=$((n + 1))
  labels+=(--label "machine-$n.json=Machine $letter")
done
wine ./framewright.exe compare 'C:\shots\shelf' "${labels[@]}" --output 'C:\shots\ranking.htm' </dev/null
shot "$shots/ranking.htm" "$root/docs/ranking-page.png" 1900
# The top of the page: its first resolution.
convert "$root/docs/ranking-page.png" -crop 1100x1420+0+0 +repage -background white -gravity north -splice 0x1 \
  -trim +repage -bordercolor white -border 16 "$root/docs/ranking-page.png"
echo "written: docs/main-window.png docs/main-window-144.png docs/compare-page.png docs/ranking-page.png"
