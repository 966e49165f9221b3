#!/usr/bin/env bash
# With a window manager that decorates windows, the frame shows at its place
# from the moment it is first on screen: its outer edge, decoration included,
# is at the screen's origin with the screen's size in every sample taken from
# the first map on, and never first elsewhere and then moved there. A frame
# that jumps is seen by the user, and a quick click can land on the wrong spot.
set -euo pipefail
scratch=$(mktemp -d)
export XDG_CONFIG_HOME=$scratch
openbox --sm-disable >"$scratch/wm.log" 2>&1 &
wm=$!
pid=""
trap 'kill $pid $wm 2>/dev/null || true; wait $pid $wm 2>/dev/null || true; rm -rf "$scratch"' EXIT

# The manager is at work before the program starts, so the frame is decorated
# from its first map.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not take the screen"; exit 1; }

"$QUELMAR" >"$scratch/out.log" 2>&1 &
pid=$!

# The window is looked for by its title as soon as it exists, mapped or not.
window=""
for _ in $(seq 6000); do
  window=$(xdotool search --name '^Untitled - Quelmar$' 2>/dev/null | head -n 1) || true
  [[ -n "$window" ]] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.01
done
if [[ -z "$window" ]]; then
  echo "no window titled 'Untitled - Quelmar' appeared"; cat "$scratch/out.log"; exit 1
fi

source "$(dirname "$0")/frame-sample.sh"

# Sampled as fast as the tools allow until the frame has been on screen for
# three seconds (a loaded machine may take a while to map it at all). Every
# distinct state seen is reported in order.
seen=()
first_shown=""
wrong=false
for _ in $(seq 20000); do
  state=$(frame_sample)
  [[ "$state" == gone ]] && { echo "the window went away"; cat "$scratch/out.log"; exit 1; }
  if [[ "$state" != unmapped ]]; then
    [[ -n "$first_shown" ]] || first_shown=$SECONDS
    frame_in_place "$state" || wrong=true
    (( SECONDS - first_shown >= 3 )) && break
  fi
  [[ ${#seen[@]} -gt 0 && "${seen[-1]}" == "$state" ]] || seen+=("$state")
done
printf '%s\n' "${seen[@]}"
[[ -n "$first_shown" ]] || { echo "the frame never showed"; exit 1; }
if $wrong; then
  echo "the frame was seen elsewhere than its place after it first showed"
  exit 1
fi
