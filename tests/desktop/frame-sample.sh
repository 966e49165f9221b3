# Sourced by the desktop checks of a decorated frame: what the X server shows
# of the window "$window".

# One sample of the frame: "gone", "unmapped", or the decoration's extents the
# manager announces ("none" before it does) and the outer frame around the
# client (the client alone where there are no extents).
frame_sample() {
  local geometry extents x y width height left=0 right=0 top=0 bottom=0
  geometry=$(xwininfo -id "$window" 2>/dev/null) || { echo "gone"; return; }
  grep -q 'Map State: IsViewable' <<<"$geometry" || { echo "unmapped"; return; }
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n "$extents" ]] && IFS=, read -r left right top bottom <<<"$extents"
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
  width=$(awk '/Width:/ {print $2}' <<<"$geometry")
  height=$(awk '/Height:/ {print $2}' <<<"$geometry")
  echo "decoration ${extents:-none}; frame at ($((x - left)), $((y - top))), $((width + left + right)) x $((height + top + bottom))"
}

# Decorated (a title bar above), its frame at the origin with the screen's size.
frame_in_place() {
  [[ "$1" =~ ^decoration\ [0-9]+,[0-9]+,([0-9]+),[0-9]+\;\ frame\ at\ \(0,\ 0\),\ 1024\ x\ 768$ ]] &&
    ((BASH_REMATCH[1] > 0))
}
