#!/usr/bin/env bash
# The frame's keys still work while the menu bar has the keyboard: after a
# menu was opened with Alt+F and closed with Escape, Ctrl+O opens the Open
# dialog. (The menu items name the same keys as their shortcuts.)
set -euo pipefail
scratch=$(mktemp -d)
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config
openbox >"$scratch/wm.log" 2>&1 &
wm=$!
"$QUELMAR" >"$scratch/out.log" 2>&1 &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true; wait $pid $wm 2>/dev/null || true; rm -rf "$scratch"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Untitled - Quelmar$' | head -n 1) || true
[[ -n "$window" ]] || { echo "no window titled 'Untitled - Quelmar' appeared"; cat "$scratch/out.log"; exit 1; }
# Active and managed before any key.
for _ in $(seq 100); do
  [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]] && break
  xdotool windowactivate "$window" 2>/dev/null || true
  sleep 0.1
done

shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
wait_shown() { for _ in $(seq 100); do shown "$1" && return 0; sleep 0.1; done; return 1; }

xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key --clearmodifiers Escape
xdotool key --clearmodifiers ctrl+o
if ! wait_shown '^Open$'; then
  echo "Ctrl+O after a menu closed with Escape opened no Open dialog; shown:"
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
  exit 1
fi
echo "Ctrl+O after Alt+F, Escape opened the Open dialog"
