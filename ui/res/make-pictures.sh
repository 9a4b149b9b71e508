#!/usr/bin/env bash
# Draws the window's pictures with ImageMagick: the banner at the top of the window, the glyph
# of the results-folder reset button, and the program icon. The results are committed; run this
# again only to change them. Needs ImageMagick 6 and the Ghostscript fonts (gsfonts).
set -euo pipefail
cd "$(dirname "$0")"
im=/usr/bin/convert

# Banner, 382 x 103: a night-blue field with a frame-rate trace and the program's name.
$im -size 382x103 gradient:'#0b1a3a'-'#1f4f8f' -rotate 270 -resize 382x103\! \
  -stroke '#2d5fa8' -strokewidth 1 \
  -draw 'line 230,88 370,88' -draw 'line 230,64 370,64' -draw 'line 230,40 370,40' -draw 'line 230,16 370,16' \
  -draw 'line 230,16 230,88' \
  -fill none -stroke '#ffc73c' -strokewidth 2 \
  -draw 'polyline 232,80 246,74 260,77 274,62 288,66 302,50 316,54 330,38 344,44 358,26 370,30' \
  -stroke none -fill white -font Helvetica-Bold -pointsize 34 -annotate +14+44 'Framewright' \
  -fill '#d8e4ff' -font Helvetica -pointsize 13 -annotate +16+66 'UT 2004 Demo benchmark' \
  -fill '#ffc73c' -font Helvetica-Bold -pointsize 11 -annotate +16+90 'frames per second, pass by pass' \
  -type TrueColor BMP3:banner.bmp

# Glyph, 16 x 16 on magenta (the transparent colour): a folder with a green "back" arrow.
# No anti-aliasing: a blended edge would be neither glyph nor transparent colour.
$im -size 16x16 xc:'#ff00ff' +antialias \
  -fill '#e8b830' -stroke '#8a6a10' -strokewidth 1 \
  -draw 'polygon 1,4 6,4 7,6 14,6 14,14 1,14' \
  -fill '#21a121' -stroke '#0f5f0f' \
  -draw 'polygon 4,9 8,5 8,8 13,8 13,11 8,11 8,13' \
  -type TrueColor BMP3:glyph.bmp

# Icon: a dark tile with three rising bars and a trace, in 48, 32 and 16 pixels.
icon_tile() {
  local s=$1
  $im -size 48x48 xc:none \
    -fill '#0b1a3a' -draw 'roundrectangle 1,1 46,46 8,8' \
    -fill '#2d6fd8' -draw 'rectangle 9,32 16,40' \
    -fill '#4f8ff0' -draw 'rectangle 20,25 27,40' \
    -fill '#8fb8ff' -draw 'rectangle 31,17 38,40' \
    -stroke '#ffc73c' -strokewidth 3 -draw 'line 9,24 20,16' -draw 'line 20,16 29,18' -draw 'line 29,18 39,7' \
    -resize ${s}x${s} "icon-$s.png"
}
for s in 48 32 16; do icon_tile $s; done
$im icon-48.png icon-32.png icon-16.png framewright.ico
rm -f icon-48.png icon-32.png icon-16.png
