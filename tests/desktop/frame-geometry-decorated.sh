#!/usr/bin/env bash
# With a window manager that decorates windows, the frame's outer edge,
# decoration included, is at the screen's origin with the screen's size.
set -euo pipefail
scratch=$(mktemp -d)
export XDG_CONFIG_HOME=$scratch
openbox >"$scratch/wm.log" 2>&1 &
wm=$!
"$QUELMAR" >"$scratch/out.log" 2>&1 &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true; wait $pid $wm 2>/dev/null || true; rm -rf "$scratch"' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Untitled - Quelmar$' | head -n 1)
if [[ -z "$window" ]]; then
  echo "no window titled 'Untitled - Quelmar' appeared"; cat "$scratch/out.log"; exit 1
fi
# The decoration may come a moment after the window shows.
for _ in $(seq 50); do
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n "$extents" ]] && break
  sleep 0.1
done
IFS=, read -r left right top bottom <<<"$extents"
sleep 1
geometry=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
outer_x=$((x - left)); outer_y=$((y - top))
outer_width=$((width + left + right)); outer_height=$((height + top + bottom))
echo "decoration $left,$right,$top,$bottom; frame at ($outer_x, $outer_y), $outer_width x $outer_height"
[[ "$top" -gt 0 && "$outer_x" == 0 && "$outer_y" == 0 && "$outer_width" == 1024 && "$outer_height" == 768 ]]
