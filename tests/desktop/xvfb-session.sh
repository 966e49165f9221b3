#!/usr/bin/env bash
# Runs a command in an X server of its own: Xvfb with a 1024 × 768 screen,
# optionally with the openbox window manager, Qt on X11.
#   xvfb-session.sh [--window-manager] COMMAND [ARGUMENT...]
#
# Xvfb picks its own free display (-displayfd) and claims it with its lock
# file, so suites started side by side never meet on one display, as they
# could when each guessed a free number before starting its server.
#
# The server, the window manager and the command run in surroundings of
# their own (tests/support/own-surroundings.sh), inside the session's folder.
set -euo pipefail
window_manager=false
if [[ "${1:-}" == "--window-manager" ]]; then
  window_manager=true
  shift
fi
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

session=$(mktemp -d)
# shellcheck source=../support/own-surroundings.sh
source "$(dirname "$0")/../support/own-surroundings.sh"
own_surroundings "$session"
server=""
wm=""
cleanup() {
  [[ -n "$wm" ]] && { kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; }
  [[ -n "$server" ]] && { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
  rm -rf "$session"
}
trap cleanup EXIT

mkfifo "$session/display"
# -noreset: the server does not start over each time its last client leaves.
# Otherwise the first probe below, ending before the window manager has
# connected, resets the server under the manager's connection now and then,
# and the manager ends ("Failed to open the display").
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$session/display" 2>"$session/xvfb.log" &
server=$!
# The server writes its display number once it accepts connections.
number=$(timeout 30 head -n 1 "$session/display" || true)
if [[ -z "$number" ]]; then
  echo "xvfb-session: Xvfb did not start" >&2
  cat "$session/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"

if $window_manager; then
  openbox --sm-disable >"$session/wm.log" 2>&1 &
  wm=$!
  # A managing window manager names its check window on the root.
  managing=false
  for _ in $(seq 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      managing=true
      break
    fi
    sleep 0.05
  done
  if ! $managing; then
    echo "xvfb-session: openbox did not take the screen" >&2
    cat "$session/wm.log" >&2
    exit 1
  fi
fi

status=0
"$@" || status=$?
exit "$status"
