#!/usr/bin/env bash
# Makes the software-centre screenshot from the program itself: build/quelmar
# in an X server of its own with a window manager (1024 × 768), its frame
# taken with its decoration once it is shown, active and painted.
#   screenshot.sh [BUILD-DIR] [OUTPUT-PNG]
# The picture is published under the homepage (QUELMAR_HOMEPAGE), where the
# AppStream entry names it; the copy in desktop/screenshots/ is that file.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
output=$(realpath -m "${2:-desktop/screenshots/main-window.png}")
[[ -x $build/quelmar ]] || { echo "screenshot: no $build/quelmar; build it first" >&2; exit 1; }
mkdir -p "$(dirname "$output")"
QUELMAR=$(realpath "$build/quelmar") OUTPUT=$output \
  bash tests/desktop/xvfb-session.sh --window-manager bash -c '
    set -euo pipefail
    scratch=$(mktemp -d)
    trap "kill \$pid 2>/dev/null || true; wait \$pid 2>/dev/null || true; rm -rf \"\$scratch\"" EXIT
    HOME=$scratch XDG_CONFIG_HOME=$scratch/config "$QUELMAR" >"$scratch/out.log" 2>&1 &
    pid=$!
    source tests/desktop/window-search.sh
    window=$(window_named "^Untitled - Quelmar$" 30)
    [[ -n $window ]] || { echo "screenshot: the window did not show" >&2; cat "$scratch/out.log" >&2; exit 1; }
    # Shown is not yet painted and decorated: wait until the frame stands still.
    last=""
    for _ in $(seq 50); do
      now=$(xwininfo -frame -id "$window" | grep -E "Absolute|Width|Height" | tr -d " \n")
      [[ $now == "$last" ]] && break
      last=$now
      sleep 0.2
    done
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    sleep 0.5
    import -window root "$OUTPUT"
  '
echo "screenshot: wrote $output ($(identify -format '%wx%h' "$output"))"
