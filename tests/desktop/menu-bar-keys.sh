#!/usr/bin/env bash
# The frame's keys still work while the menu bar has the keyboard: after a
# menu was opened with Alt+F and closed with Escape, Ctrl+O opens the Open
# dialog. (The menu items name the same keys as their shortcuts.)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window-search.sh"
scratch=$(mktemp -d)
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config
openbox >"$scratch/wm.log" 2>&1 &
wm=$!
"$QUELMAR" >"$scratch/out.log" 2>&1 &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true; wait $pid $wm 2>/dev/null || true; rm -rf "$scratch"' EXIT

window=$(window_named '^Untitled - Quelmar$' 60) || true
[[ -n "$window" ]] || { echo "no window titled 'Untitled - Quelmar' appeared"; cat "$scratch/out.log"; exit 1; }
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# The open File menu is a window of the program's own beside the frame.
menu_open() { (($(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) > 1)); }
active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]] || { xdotool windowactivate "$window" 2>/dev/null; false; }; }
not() { ! "$@"; }

wait_for active || { echo "the frame never became the active window"; exit 1; }
xdotool key --clearmodifiers alt+f
wait_for menu_open || { echo "Alt+F opened no menu"; exit 1; }
xdotool key --clearmodifiers Escape
wait_for not menu_open || { echo "Escape did not close the menu"; exit 1; }
xdotool key --clearmodifiers ctrl+o
if ! wait_for shown '^Open$'; then
  echo "Ctrl+O after a menu closed with Escape opened no Open dialog; shown:"
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
  exit 1
fi
echo "Ctrl+O after Alt+F, Escape opened the Open dialog"
