#!/usr/bin/env bash
# With a window manager that decorates windows, the frame's outer edge,
# decoration included, is at the screen's origin with the screen's size. The
# manager starts alongside the program, as it may on a loaded machine: it may
# take the window on before or after it shows, and the frame ends in place
# either way.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window-search.sh"
scratch=$(mktemp -d)
export XDG_CONFIG_HOME=$scratch
openbox >"$scratch/wm.log" 2>&1 &
wm=$!
"$QUELMAR" >"$scratch/out.log" 2>&1 &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true; wait $pid $wm 2>/dev/null || true; rm -rf "$scratch"' EXIT

# A loaded machine may take a while to start the program.
window=$(window_named '^Untitled - Quelmar$' 60) || true
if [[ -z "$window" ]]; then
  echo "no window titled 'Untitled - Quelmar' appeared"; cat "$scratch/out.log"; exit 1
fi

source "$(dirname "$0")/frame-sample.sh"

# However long the manager and the program take, the frame comes to rest in
# place; and once there, it stays.
state=""
for _ in $(seq 200); do
  state=$(frame_sample)
  frame_in_place "$state" && break
  sleep 0.1
done
echo "$state"
frame_in_place "$state" || exit 1
sleep 2
state=$(frame_sample)
echo "two seconds later: $state"
frame_in_place "$state"
