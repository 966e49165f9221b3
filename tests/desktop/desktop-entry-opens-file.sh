#!/usr/bin/env bash
# "Open with" from a file manager: the launcher runs the desktop entry's Exec
# line with the chosen file in place of its field code, and the program opens
# that file, its name in the title. The file's name holds a space, which the
# launcher hands over as one argument.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window-search.sh"
entry="$(dirname "$0")/../../desktop/quelmar.desktop"
scratch=$(mktemp -d)
export XDG_CONFIG_HOME=$scratch/config
mkdir -p "$scratch/bin" && ln -s "$QUELMAR" "$scratch/bin/quelmar"
document="$scratch/my picture.qlm"
: >"$document"

exec_line=$(sed -n 's/^Exec=//p' "$entry")
command=()
for word in $exec_line; do
  case "$word" in
    %f | %F | %u | %U) command+=("$document") ;;
    %*) echo "the Exec line has a field code this check does not know: $word"; exit 1 ;;
    *) command+=("$word") ;;
  esac
done
PATH="$scratch/bin:$PATH" "${command[@]}" >"$scratch/out.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT

if ! window_named '^my picture.qlm - Quelmar$' 20 >/dev/null; then
  echo "Exec=$exec_line did not open the file; windows shown:"
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
  cat "$scratch/out.log"
  exit 1
fi
echo "Exec=$exec_line opened '$(basename "$document")'"
