#!/usr/bin/env bash
# With a window manager that decorates windows, the frame's outer edge,
# decoration included, is at the screen's origin with the screen's size. The
# manager starts alongside the program, as it may on a loaded machine: it may
# take the window on before or after it shows, and the frame ends in place
# either way.
set -euo pipefail
scratch=$(mktemp -d)
export XDG_CONFIG_HOME=$scratch
openbox >"$scratch/wm.log" 2>&1 &
wm=$!
"$QUELMAR" >"$scratch/out.log" 2>&1 &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true; wait $pid $wm 2>/dev/null || true; rm -rf "$scratch"' EXIT

# A loaded machine may take a while to start the program.
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Untitled - Quelmar$' | head -n 1) || true
if [[ -z "$window" ]]; then
  echo "no window titled 'Untitled - Quelmar' appeared"; cat "$scratch/out.log"; exit 1
fi

# The outer frame as the X server has it: the client's place and size with
# the decoration's extents the manager announces around it.
frame() {
  local extents geometry x y width height left right top bottom
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n "$extents" ]] || { echo "undecorated"; return; }
  IFS=, read -r left right top bottom <<<"$extents"
  geometry=$(xwininfo -id "$window")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
  width=$(awk '/Width:/ {print $2}' <<<"$geometry")
  height=$(awk '/Height:/ {print $2}' <<<"$geometry")
  echo "decoration $left,$right,$top,$bottom; frame at ($((x - left)), $((y - top))), $((width + left + right)) x $((height + top + bottom))"
}

# Decorated (a title bar above), its frame at the origin with the screen's size.
in_place() {
  [[ "$1" =~ ^decoration\ [0-9]+,[0-9]+,([0-9]+),[0-9]+\;\ frame\ at\ \(0,\ 0\),\ 1024\ x\ 768$ ]] &&
    ((BASH_REMATCH[1] > 0))
}

# However long the manager and the program take, the frame comes to rest in
# place; and once there, it stays.
state=""
for _ in $(seq 200); do
  state=$(frame)
  in_place "$state" && break
  sleep 0.1
done
echo "$state"
in_place "$state" || exit 1
sleep 2
state=$(frame)
echo "two seconds later: $state"
in_place "$state"
