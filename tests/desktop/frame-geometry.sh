#!/usr/bin/env bash
# The main frame shows on a real X server titled "Untitled - Quelmar", at the
# screen's origin, with the screen's size.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window-search.sh"
scratch=$(mktemp -d)
export XDG_CONFIG_HOME=$scratch
"$QUELMAR" >"$scratch/out.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT

window=$(window_named '^Untitled - Quelmar$' 30)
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
