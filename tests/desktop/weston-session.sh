#!/usr/bin/env bash
# Runs a command as a Wayland client of weston, on a desktop of its own:
# weston's desktop shell (its panel along the top) drawn by its X11 backend
# into a window of the X server the caller started (xvfb-session.sh), so the
# X server's pointer and keyboard (xdotool) reach the program through the
# compositor as a person's input does. Weston's window is the X screen's
# only one and lies at its top left, so a point of the X screen is the same
# point of weston's output.
#   xvfb-session.sh bash weston-session.sh COMMAND [ARGUMENT...]
#
# Where weston or Qt's Wayland platform is not installed the run is skipped
# (status 77), except in CI, where setup installs both and their absence is
# a failure.
set -euo pipefail
: "${DISPLAY:?weston-session: no X server to draw into}"

missing=""
command -v weston >/dev/null || missing="weston"
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so" >/dev/null; then
  missing="${missing:+$missing and }Qt's Wayland platform (qt6-wayland)"
fi
if [[ -n "$missing" ]]; then
  if [[ ${CI:-} == true ]]; then
    echo "weston-session: $missing is not installed (scripts/setup.sh --tests installs it)" >&2
    exit 1
  fi
  echo "weston-session: skipped: $missing is not installed (scripts/setup.sh --tests installs it)" >&2
  exit 77
fi

session=$(mktemp -d)
compositor=""
cleanup() {
  [[ -n "$compositor" ]] && { kill "$compositor" 2>/dev/null || true; wait "$compositor" 2>/dev/null || true; }
  rm -rf "$session"
}
trap cleanup EXIT

# No animation: a window shows where and as it ends up at once. The input
# method (an on-screen keyboard) stays out: it would open over the dialogs.
cat >"$session/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
[input-method]
path=
EOF

socket="wayland-quelmar-$$"
size=$(xdpyinfo | awk '/dimensions:/ && !seen { print $2; seen = 1 }')
width=${size%x*}
# The output leaves a strip of the X screen below it: the pointer must come
# into weston's window from outside before weston follows it (it takes the
# pointer in on the window's enter event).
height=$((${size#*x} - 32))
# Pixman draws on the processor: no GPU is needed for the compositor, and the
# program's own EGL renders through Mesa's software drivers.
weston --backend=x11-backend.so --use-pixman --width="$width" --height="$height" \
  --socket="$socket" --config="$session/weston.ini" >"$session/weston.log" 2>&1 &
compositor=$!
# The socket first.
for _ in $(seq 200); do
  [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
  if ! kill -0 "$compositor" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
if [[ ! -S "$XDG_RUNTIME_DIR/$socket" ]]; then
  echo "weston-session: weston did not start" >&2
  cat "$session/weston.log" >&2
  exit 1
fi
# The shell's own client draws the background and the panel some time after
# the socket opens, more on a loaded machine; a program that starts earlier
# has its first window taken in while the desktop is still being made.
# Weston's output is black until then.
drawn() { [[ $(import -window root -crop "1x1+$1+$2" txt:- 2>/dev/null | tail -n 1) != *black* ]]; }
ready=false
for _ in $(seq 200); do
  if drawn "$((width / 2))" 8 && drawn "$((width / 2))" "$((height / 2))"; then
    ready=true
    break
  fi
  sleep 0.05
done
if ! $ready; then
  echo "weston-session: weston's desktop shell drew no desktop" >&2
  cat "$session/weston.log" >&2
  exit 1
fi

# By its path: a program in surroundings of its own has another runtime folder.
xdotool mousemove --sync "$((width / 2))" "$((height + 16))" mousemove --sync "$((width / 2))" "$((height / 2))"
# The keyboard goes to weston's window wherever the pointer is. With the X
# server's own focus (the window under the pointer) each pass of the pointer
# through the strip below the output takes the keyboard from weston, and from
# the program with it, and keys sent meanwhile are lost.
output_window=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
xdotool windowfocus --sync "$output_window"
export WAYLAND_DISPLAY=$XDG_RUNTIME_DIR/$socket QT_QPA_PLATFORM=wayland
status=0
"$@" || status=$?
if [[ $status -ne 0 ]]; then
  echo "weston-session: the compositor's log:" >&2
  tail -n 30 "$session/weston.log" >&2
fi
exit "$status"
