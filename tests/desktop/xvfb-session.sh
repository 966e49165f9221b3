#!/usr/bin/env bash
# Runs a command in an X server of its own: Xvfb with a 1024 × 768 screen,
# optionally with a window manager (openbox unless named: openbox, icewm,
# fluxbox, xfwm4, or none), Qt on X11.
#   xvfb-session.sh [--window-manager[=NAME]] COMMAND [ARGUMENT...]
#
# Xvfb picks its own free display (-displayfd) and claims it with its lock
# file, so suites started side by side never meet on one display, as they
# could when each guessed a free number before starting its server.
#
# The server, the window manager and the command run in surroundings of
# their own (tests/support/own-surroundings.sh), inside the session's folder.
set -euo pipefail
window_manager=none
case "${1:-}" in
  --window-manager) window_manager=openbox; shift ;;
  --window-manager=*) window_manager=${1#--window-manager=}; shift ;;
esac
case $window_manager in
  none | openbox | icewm | fluxbox | xfwm4) ;;
  *) echo "xvfb-session: no such window manager: $window_manager" >&2; exit 2 ;;
esac
# The checks that behave differently without a manager read its name.
export QUELMAR_DESKTOP_WINDOW_MANAGER=$window_manager
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

session=$(mktemp -d)
# shellcheck source=../support/own-surroundings.sh
source "$(dirname "$0")/../support/own-surroundings.sh"
own_surroundings "$session"
server=""
wm=""
bus=""
cleanup() {
  [[ -n "$wm" ]] && { kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; }
  [[ -n "$bus" ]] && { kill "$bus" 2>/dev/null || true; wait "$bus" 2>/dev/null || true; }
  [[ -n "$server" ]] && { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
  # A settings daemon of the manager's (xfconfd) may still be writing its
  # files as it ends, after its bus: the folder goes once it has.
  for _ in $(seq 50); do
    rm -rf "$session" 2>/dev/null && break
    sleep 0.1
  done
  rm -rf "$session"
}
trap cleanup EXIT

mkfifo "$session/display"
# -noreset: the server does not start over each time its last client leaves.
# Otherwise the first probe below, ending before the window manager has
# connected, resets the server under the manager's connection now and then,
# and the manager ends ("Failed to open the display").
Xvfb -displayfd 3 -noreset -screen 0 "${QUELMAR_XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$session/display" 2>"$session/xvfb.log" &
server=$!
# The server writes its display number once it accepts connections.
number=$(timeout 30 head -n 1 "$session/display" || true)
if [[ -z "$number" ]]; then
  echo "xvfb-session: Xvfb did not start" >&2
  cat "$session/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"

if [[ $window_manager != none ]]; then
  case $window_manager in
    openbox) openbox --sm-disable >"$session/wm.log" 2>&1 & ;;
    # With its taskbar, which keeps the screen's bottom clear of windows.
    icewm) icewm >"$session/wm.log" 2>&1 & ;;
    fluxbox) fluxbox >"$session/wm.log" 2>&1 & ;;
    xfwm4)
      # xfwm4 reads its settings from xfconfd, which a session bus starts;
      # the session's own bus, ended with it (and xfconfd with the bus).
      dbus-daemon --session --nofork --nopidfile --address="unix:path=$session/bus" \
        >"$session/bus.log" 2>&1 &
      bus=$!
      for _ in $(seq 200); do [[ -S $session/bus ]] && break; sleep 0.05; done
      DBUS_SESSION_BUS_ADDRESS="unix:path=$session/bus" NO_AT_BRIDGE=1 \
        xfwm4 --compositor=off --sm-client-disable >"$session/wm.log" 2>&1 &
      ;;
  esac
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
    echo "xvfb-session: $window_manager did not take the screen" >&2
    cat "$session/wm.log" >&2
    exit 1
  fi
fi

status=0
"$@" || status=$?
exit "$status"
