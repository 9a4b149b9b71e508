#!/usr/bin/env bash
# Looks at comparison pages in a real browser: the real program writes the pages of 1, 2, 5, 12
# and 50 records (made from the gold record: other display adapters, one with a name far too long
# for a label, other figures, some over two runs) in the test prefix, and headless Chromium draws
# each twice: with only the bars showing (every text, line and border made transparent), and with
# only the text showing. No pixel may be ink in both: no text is drawn over a bar. The page of
# two records is also drawn as it is, and must not be blank; that picture stays.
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

python3 - "$record" "$work" <<'PY'
import copy, json, os, sys
gold = json.load(open(sys.argv[1], encoding="utf-8"))
for count in (1, 2, 5, 12, 50):
    folder = os.path.join(sys.argv[2], f"set{count}")
    os.makedirs(folder)
    for k in range(count):
        r = copy.deepcopy(gold)
        r["started"] = f"2004-06-{1 + k % 28:02d}T{10 + k // 28:02d}:00:00+02:00"
        r["system"]["display_adapter"] = f"Example Graphics {100 + 37 * k}" + (
            " Ultra Edition with a name far too long to stand beside its bar" if k == 1 else "")
        run = r["runs"][0]
        run["passes"] = run["passes"][:1]
        results = run["passes"][0]["results"]
        for i, result in enumerate(results):
            fps = round(30 + (k * 7919 % 97) * (1.0 + i), 2)
            result.update(figure=str(fps), fps=fps, reason=None)
        if k % 3 == 0:
            second = copy.deepcopy(run)
            for i, result in enumerate(second["passes"][0]["results"]):
                result["fps"] = round(result["fps"] * 1.04, 2)
                result["figure"] = str(result["fps"])
            r["runs"].append(second)
        del r["summary"]
        with open(os.path.join(folder, f"record{k:02d}.json"), "w", encoding="utf-8") as f:
            json.dump(r, f, indent=2)
PY

# A style sheet put last into a page: `only` shows the bars or the texts alone.
variant() {
  local page=$1 only=$2 out=$3 css
  local hide_lines='svg line{stroke:transparent!important} table,th,td,h2,textarea{border-color:transparent!important} textarea{resize:none!important} '
  hide_lines+='.key{background:transparent!important} tr.differs td{background:transparent!important}'
  if [ "$only" = bars ]; then
    css="$hide_lines *,*::after{color:transparent!important} svg text{fill:transparent!important}"
  else
    css="$hide_lines svg rect{fill:transparent!important}"
  fi
  sed "s#</head>#<style>$css</style></head>#" "$page" >"$out"
}

shot() {  # page.htm out.png height
  rm -f "$2"
  timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync --hide-scrollbars \
    --user-data-dir="$profile" --screenshot="$2" --window-size="1100,$3" "file://$1" </dev/null >/dev/null 2>&1 || true
  [ -s "$2" ] || { echo "Chromium made no screenshot of $1"; exit 1; }
}

# Ink: what is darker than the page's white and light greys, as white on black.
ink() { convert "$1" -colorspace Gray -threshold 92% -negate "$2"; }
count() { convert "$1" -format '%[fx:round(mean*w*h)]' info:; }

for count in 1 2 5 12 50; do
  page="$work/page$count.htm"
  wine "$exe" compare "C:\\$name\\set$count" --output "C:\\$name\\page$count.htm" </dev/null >/dev/null
  [ -s "$page" ] || { echo "no page was written for $count records"; exit 1; }
  height=$((3000 + 130 * count))  # the boxes of tables to copy at the end take 800
  variant "$page" bars "$work/bars.htm"
  variant "$page" text "$work/text.htm"
  shot "$work/bars.htm" "$work/bars.png" "$height"
  shot "$work/text.htm" "$work/text.png" "$height"
  # Masks as MIFF: quicker to write and read than PNG at these sizes.
  ink "$work/bars.png" "$work/bars-ink.miff"
  ink "$work/text.png" "$work/text-ink.miff"
  bars=$(count "$work/bars-ink.miff")
  text=$(count "$work/text-ink.miff")
  overlap=$(convert "$work/bars-ink.miff" "$work/text-ink.miff" -compose Multiply -composite \
    -format '%[fx:round(mean*w*h)]' info:)
  # The whole page in the picture: its last 100 rows are white.
  tail=$(convert "$work/text-ink.miff" -gravity south -crop "1100x100+0+0" +repage -format '%[fx:round(mean*w*h)]' info:)
  echo "$count records: $bars pixels of bars, $text of text, $overlap of both; $tail at the picture's foot"
  [ "$bars" -gt 2000 ] || { echo "too few bars: blank?"; exit 1; }
  [ "$text" -gt 20000 ] || { echo "too little text: blank?"; exit 1; }
  [ "$tail" -eq 0 ] || { echo "the page is longer than its picture"; exit 1; }
  if [ "$overlap" -ne 0 ]; then
    convert "$work/bars-ink.miff" "$work/text-ink.miff" -compose Multiply -composite \
      "${png%.png}-overlap-$count.png" || true
    echo "text drawn over bars in the page of $count records (see ${png%.png}-overlap-$count.png)"
    exit 1
  fi
done
# A label too long is cut, its whole text kept for the pointer.
grep -q '<title>Example Graphics 137 Ultra Edition with a name far too long to stand beside its bar</title>Example' \
  "$work/page12.htm" || { echo "the long label is not cut with its whole text kept"; exit 1; }

# The page of two records as it is: bars and text in many colours, and ink enough to darken it.
rm -f "$png"
shot "$work/page2.htm" "$png" 1400
colours=$(identify -format '%k' "$png")
mean=$(convert "$png" -colorspace Gray -format '%[fx:mean]' info:)
echo "screenshot $png: $colours colours, mean grey $mean"
[ "$colours" -gt 32 ] || { echo "too few colours: blank?"; exit 1; }
awk -v m="$mean" 'BEGIN { exit !(m < 0.98) }' || { echo "nearly all white: blank?"; exit 1; }
