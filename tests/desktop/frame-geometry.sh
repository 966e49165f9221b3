#!/usr/bin/env bash
# The main frame shows on a real X server titled "Untitled - Quelmar", at the
# screen's origin, with the screen's size.
set -euo pipefail
scratch=$(mktemp -d)
export XDG_CONFIG_HOME=$scratch
"$QUELMAR" >"$scratch/out.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Untitled - Quelmar$' | head -n 1)
if [[ -z "$window" ]]; then
  echo "no window titled 'Untitled - Quelmar' appeared"; cat "$scratch/out.log"; exit 1
fi
geometry=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
echo "frame at ($x, $y), $width x $height"
[[ "$x" == 0 && "$y" == 0 && "$width" == 1024 && "$height" == 768 ]]
