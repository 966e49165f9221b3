#!/usr/bin/env bash
# The icons the theme installs: every size is there at its size, and the sizes
# drawn as shapes (and the scalable icon) show the cubes of the pixel map where
# the map has them: each face in its colour, outlines black, the corners clear.
#   cli-icons.sh QUELMAR   (the icons are built beside it, in icons/)
set -uo pipefail
icons="$(dirname "$1")/icons"
fail=0

# Points on the map's 32-unit grid and what the cubes show there.
samples=(
  "12 13 ff0000 red front"     "14.5 5 ffff00 yellow top"   "20 10 800000 maroon side"
  "7 25 0000ff blue front"     "18 25 008000 green front"   "26 22 008080 teal side"
  "24 17 00ff00 lime top"      "5 18 00ffff aqua top"       "6.5 13 000000 red front's outline"
  "0.5 0.5 clear corner"       "30.5 4 clear corner"
)

pixel() { # FILE X Y -> rrggbbaa
  convert "$1" -format '%[hex:p{'"$2"','"$3"'}]' info: 2>/dev/null | tr 'A-F' 'a-f'
}

for size in 16 32 48 64 128 256; do
  file="$icons/${size}x${size}.png"
  said=$(identify -format '%wx%h' "$file" 2>/dev/null)
  if [[ $said != "${size}x${size}" ]]; then
    echo "$file: expected a ${size}x${size} picture, found '${said}'"; fail=1
  fi
done

for size in 48 64 128 256; do
  file="$icons/${size}x${size}.png"
  for sample in "${samples[@]}"; do
    read -r gx gy want what <<<"$sample"
    x=$(awk -v g="$gx" -v s="$size" 'BEGIN { printf "%d", g * s / 32 }')
    y=$(awk -v g="$gy" -v s="$size" 'BEGIN { printf "%d", g * s / 32 }')
    got=$(pixel "$file" "$x" "$y")
    if [[ $want == clear ]]; then
      [[ $got == ??????00 ]] || { echo "$file ($x,$y), $what: expected transparent, found $got"; fail=1; }
    elif [[ $got != "${want}ff" ]]; then
      echo "$file ($x,$y), $what: expected $want, found $got"; fail=1
    fi
  done
done

# The scalable icon: its polygons, painted in order, give the same colours at
# the same points (stroked edges aside: the points lie inside the faces).
python3 - "$icons/scalable.svg" "${samples[@]}" <<'PY' || fail=1
import sys, xml.etree.ElementTree as ET
ns = "{http://www.w3.org/2000/svg}"
root = ET.parse(sys.argv[1]).getroot()
assert root.get("viewBox") == "0 0 32 32", root.get("viewBox")
faces = [(p.get("fill").lstrip("#"), [tuple(map(float, xy.split(","))) for xy in p.get("points").split()])
         for p in root.iter(ns + "polygon")]
def inside(x, y, poly):
    hit = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit
bad = 0
for sample in sys.argv[2:]:
    gx, gy, want, *what = sample.split()
    if want == "000000":
        continue
    top = "clear"
    for fill, poly in faces:
        if inside(float(gx), float(gy), poly):
            top = fill
    if top != want:
        print(f"scalable.svg ({gx},{gy}), {' '.join(what)}: expected {want}, found {top}")
        bad = 1
sys.exit(bad)
PY
exit $fail
