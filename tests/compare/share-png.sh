#!/usr/bin/env bash
# The picture `share --png` draws, read by a real decoder (Python's zlib under a PNG reader that
# undoes the row filters): a PNG 800 pixels wide, of some height, with ink on it, for one record,
# a pair and eight machines; and the tables on the console beside it.
# Usage: share-png.sh FRAMEWRIGHT.com GOLD-FOLDER   (WINEPREFIX set, as ./test does)
set -euo pipefail
exe=$1
gold=$2
: "${WINEPREFIX:?run through ./test, which sets the Wine prefix}"
work=$(mktemp -d "$WINEPREFIX/drive_c/fwshare.XXXXXX")
trap 'rm -rf "$work"' EXIT
name=$(basename "$work")
cp "$gold"/a.json "$gold"/b.json "$gold"/eight-*.json "$work/"

check() {  # picture.png
  python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
at, idat, head = 8, b"", None
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    body = data[at + 8:at + 8 + length]
    assert zlib.crc32(kind + body) == struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0], "bad CRC"
    if kind == b"IHDR": head = struct.unpack(">IIBBBBB", body)
    if kind == b"IDAT": idat += body
    at += 12 + length
width, height, depth, colour = head[:4]
assert (depth, colour) == (8, 2), f"not 8-bit RGB: {depth} {colour}"
raw, stride, rows, prior = zlib.decompress(idat), width * 3, [], bytearray(width * 3)
for y in range(height):
    kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - 3] if i >= 3 else 0
        b, c = prior[i], prior[i - 3] if i >= 3 else 0
        if kind == 1: line[i] = (line[i] + a) & 255
        elif kind == 2: line[i] = (line[i] + b) & 255
        elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prior = line
ink = sum(1 for row in rows for x in range(width) if sum(row[3 * x:3 * x + 3]) < 600)
assert width == 800, f"{width} pixels wide"
assert ink > width * 20, f"hardly anything drawn: {ink} pixels of ink"
print(f"{sys.argv[1].split('/')[-1]}: {width} x {height}, {ink} pixels of ink, {len(data)} bytes")
PY
}

for set in "a.json" "a.json b.json" "eight-1.json eight-2.json eight-3.json eight-4.json eight-5.json eight-6.json eight-7.json eight-8.json"; do
  args=()
  for f in $set; do args+=("C:\\$name\\$f"); done
  rm -f "$work/picture.png"
  wine "$exe" share "${args[@]}" --format markdown --png "C:\\$name\\picture.png" </dev/null >"$work/out.txt" 2>"$work/err.txt"
  tr -d '\r' <"$work/out.txt" | grep -q '^| .* |$' || { echo "no table on the console for $set"; cat "$work/out.txt"; exit 1; }
  tr -d '\r' <"$work/err.txt" | grep -q "^Picture: C:\\\\$name\\\\picture.png$" || { echo "the picture was not told"; cat "$work/err.txt"; exit 1; }
  check "$work/picture.png"
done
