#!/usr/bin/env bash
# The program from start to a printed PDF and a saved picture by keys alone,
# as a person without a mouse uses it: Ctrl+P, the output file typed in the
# print dialog, Return; Ctrl+S, a name typed, Return; then File › Exit by its
# letters. The PDF holds a page, the .bmp is the window's picture (its size
# and its pixels, found in a shot of the window), and the program ends.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window-search.sh"
trap 'echo "keyboard-only: line $LINENO failed: $BASH_COMMAND"' ERR
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config
openbox --sm-disable >"$scratch/wm.log" 2>&1 &
wm=$!
pid=""
trap 'kill $pid $wm 2>/dev/null || true; wait $pid $wm 2>/dev/null || true; rm -rf "$scratch"' EXIT
fail() { echo "$*"; echo "--- shown:"; xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
  echo "--- the program said:"; cat "$scratch/out.log"; exit 1; }
wait_for managing || fail "openbox did not take the screen"

"$QUELMAR" >"$scratch/out.log" 2>&1 &
pid=$!
window=$(window_named '^Untitled - Quelmar$' 60) || true
[[ -n "$window" ]] || fail "no window titled 'Untitled - Quelmar' appeared"
active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
frame_active() { active_is "$window" || { xdotool windowactivate "$window" 2>/dev/null; false; }; }
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
not() { ! "$@"; }
key() { xdotool key --clearmodifiers "$@"; }
# Types into the window that has the keyboard once it is the one named.
dialog_active() { local id; id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && active_is "$id"; }

wait_for frame_active || fail "the frame never became the active window"

# Print: the PDF-file printer (the only one: no print server here), its
# output file typed into the field its label's letter (Alt+F) goes to.
pdf=$scratch/by-keys.pdf
# A name in that folder that begins with the one typed brings the field's
# completion list up over it; Return must print all the same, and leave the
# other file as it was.
printf 'kept\n' >"$scratch/by-keys.pdf.earlier"
key ctrl+p
wait_for dialog_active '^Print$' || fail "Ctrl+P opened no Print dialog with the keyboard"
key alt+f ctrl+a
xdotool type --delay 20 "$pdf"
key Return
wait_for not shown '^Print$' || fail "Return left the Print dialog open"
pages() { [[ -s $pdf ]] && pdfinfo "$pdf" 2>/dev/null | grep -q '^Pages: *1$'; }
wait_for pages || fail "no one-page PDF at $pdf: $(pdfinfo "$pdf" 2>&1 | head -n 3)"
[[ $(cat "$scratch/by-keys.pdf.earlier") == kept ]] || fail "printing changed by-keys.pdf.earlier"

# Save: the name typed over the one offered; a prompt to create the file is
# answered Yes by Return.
wait_for frame_active || fail "the frame did not get the keyboard back after printing"
bmp=$scratch/by-keys.bmp
key ctrl+s
wait_for dialog_active '^Save DIB File$' || fail "Ctrl+S opened no Save dialog with the keyboard"
key ctrl+a
xdotool type --delay 20 "${bmp%.bmp}"
key Return
saved() {
  [[ -s $bmp ]] && not shown '^Save DIB File$' && return 0
  dialog_active '^Quelmar$' && key Return
  false
}
wait_for saved || fail "Return in the Save dialog wrote no $bmp"
wait_for not shown '^Quelmar$' || fail "a message stayed open after the save"

# The picture saved is the window's: found, pixel for pixel, in a shot of it.
wait_for frame_active || fail "the frame did not get the keyboard back after saving"
import -window "$window" -depth 8 "ppm:$scratch/window.ppm"
/usr/bin/python3 "$here/picture_in_window.py" "$bmp" "$scratch/window.ppm" || fail "the saved picture is not the window's"

# File › Exit by its letters; the program ends by itself.
key alt+f
sleep_until_menu() { (($(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) > 1)); }
wait_for sleep_until_menu || fail "Alt+F opened no File menu"
key x
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for ended || fail "File › Exit by its letters did not end the program"
status=0
wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "printed a page to $(basename "$pdf"), saved $(basename "$bmp") as shown, and quit, by keys alone"
