#!/usr/bin/env bash
# The runs of exit-promptly.sh, inside its private session bus.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window-search.sh"
trap 'echo "exit-promptly: line $LINENO failed: $BASH_COMMAND"' ERR
readonly kMostMilliseconds=1500
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$HOME/bus.log" 2>&1 &
bus=$!
openbox --sm-disable >"$HOME/wm.log" 2>&1 &
wm=$!
# A print server that takes connections and never answers.
/usr/bin/python3 -c '
import socket, sys, time
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(64)
print(server.getsockname()[1], flush=True)
server.settimeout(1)
held, end = [], time.monotonic() + 90
while time.monotonic() < end:
    try:
        held.append(server.accept()[0])
    except OSError:
        pass
' >"$HOME/silent-port" &
silent=$!
pid=""
watchdog=""
trap 'kill $watchdog $pid $silent $wm $bus 2>/dev/null || true; wait $watchdog $pid $silent $wm $bus 2>/dev/null || true' EXIT

fail() { echo "$*"; echo "--- shown:"; xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
  echo "--- the program said:"; cat "$HOME/out.log"; exit 1; }
wait_for managing || fail "openbox did not take the screen"
wait_for test -s "$HOME/silent-port" || fail "the silent print server did not start"
key() { xdotool key --clearmodifiers "$@"; }
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
not() { ! "$@"; }
active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
dialog_active() { local id; id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && active_is "$id"; }
menu_open() { (($(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) > 1)); }

# Starts the program, does what `$1` names, then closes the frame with
# Alt+F4 and checks how soon the process ends.
run() {
  local setup=$1
  if [[ $setup == silent-print-server ]]; then
    CUPS_SERVER=127.0.0.1:$(cat "$HOME/silent-port")
    export CUPS_SERVER
  else
    export CUPS_SERVER=$HOME/no-print-server.sock
  fi
  "$QUELMAR" >"$HOME/out.log" 2>&1 &
  pid=$!
  window=$(window_named '^Untitled - Quelmar$' 60) || true
  [[ -n "$window" ]] || fail "$setup: no window titled 'Untitled - Quelmar' appeared"
  frame_active() { active_is "$window" || { xdotool windowactivate "$window" 2>/dev/null; false; }; }
  wait_for frame_active || fail "$setup: the frame never became the active window"
  case $setup in
    after-a-paint)
      # Asked again until it holds: the window manager may still be placing
      # the frame it has just shown.
      resized() {
        xdotool windowsize "$window" 900 650
        [[ $(xdotool getwindowgeometry "$window" | grep -o "[0-9]*x[0-9]*") == 900x650 ]]
      }
      wait_for resized || fail "$setup: the frame was not resized" ;;
    silent-print-server)
      # Print Setup says the queues are left out, then shows; then Ctrl+P.
      key alt+f
      wait_for menu_open || fail "$setup: Alt+F opened no File menu"
      key r
      wait_for dialog_active '^Quelmar$' || fail "$setup: Print Setup said nothing of the silent server"
      key Return
      wait_for dialog_active '^Print Setup$' || fail "$setup: no Print Setup"
      key Escape
      wait_for frame_active || fail "$setup: the frame did not get the keyboard back"
      key ctrl+p
      wait_for dialog_active '^Quelmar$' || fail "$setup: Print said nothing of the silent server"
      key Return
      wait_for dialog_active '^Print$' || fail "$setup: no Print dialog"
      key Escape
      wait_for frame_active || fail "$setup: the frame did not get the keyboard back" ;;
    after-a-save)
      key ctrl+s
      wait_for dialog_active '^Save DIB File$' || fail "$setup: Ctrl+S opened no Save dialog"
      key ctrl+a
      xdotool type --delay 20 "$HOME/closing"
      key Return
      saved() { [[ -s $HOME/closing.bmp ]] && not shown '^Save DIB File$' && return 0
        dialog_active '^Quelmar$' && key Return; false; }
      wait_for saved || fail "$setup: nothing was saved"
      wait_for frame_active || fail "$setup: the frame did not get the keyboard back" ;;
  esac
  local start end status=0
  # Should the close never reach the program, the wait ends all the same:
  # what showed then is kept, and the program is stopped after 10 s.
  (sleep 10 && xdotool search --onlyvisible --name . getwindowname %@ >"$HOME/shown-when-stopped" 2>&1
    kill "$pid" 2>/dev/null) &
  watchdog=$!
  start=$(date +%s%N)
  key alt+F4
  wait "$pid" || status=$?
  end=$(date +%s%N)
  kill "$watchdog" 2>/dev/null || true
  wait "$watchdog" 2>/dev/null || true
  watchdog=""
  pid=""
  if [[ -e $HOME/shown-when-stopped ]]; then
    echo "$setup: still running 10 s after Alt+F4; shown then:"
    cat "$HOME/shown-when-stopped"
    echo "--- the program said:"
    cat "$HOME/out.log"
    exit 1
  fi
  local took=$(((end - start) / 1000000))
  [[ $status -eq 0 ]] || fail "$setup: the program ended with status $status"
  ((took <= kMostMilliseconds)) || fail "$setup: the program ended $took ms after Alt+F4, more than $kMostMilliseconds ms"
  echo "$setup: ended $took ms after Alt+F4"
}

run after-a-paint
run silent-print-server
run after-a-save
