#!/usr/bin/env bash
# What a screen reader hears: the program on an accessibility bus of its own
# (a private session bus and AT-SPI's registry), read back through AT-SPI,
# with a window manager so that keys reach the window it made active.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Qt serves AT-SPI once asked to, as when a reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec timeout 90 dbus-run-session -- bash -c '
  set -euo pipefail
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$HOME/bus.log" 2>&1 &
  bus=$!
  # The dialogs are opened by keys, which go to the window a manager made active.
  openbox --sm-disable >"$HOME/wm.log" 2>&1 &
  wm=$!
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
  "$QUELMAR" >"$HOME/out.log" 2>&1 &
  program=$!
  trap "kill $program $wm $bus 2>/dev/null || true; wait $program $wm $bus 2>/dev/null || true" EXIT
  status=0
  /usr/bin/python3 "$1/accessible_tree.py" || status=$?
  [[ $status -eq 0 ]] || { echo "--- the program said:"; cat "$HOME/out.log"; }
  exit $status
' bash "$here"
