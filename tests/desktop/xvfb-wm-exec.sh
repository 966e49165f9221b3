#!/usr/bin/env bash
# Runs a command on a desktop of its own: Xvfb (1024 × 768) with the openbox
# window manager, Qt on X11. The command starts only once openbox manages the
# screen, so the first window it maps is already decorated and placed by it.
#   xvfb-wm-exec.sh COMMAND [ARGUMENT...]
set -euo pipefail
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
if [[ -z "${QUELMAR_INSIDE_XVFB:-}" ]]; then
  export QUELMAR_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" "$@"
fi
wm_log=$(mktemp)
openbox --sm-disable >"$wm_log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; wait $wm 2>/dev/null || true; rm -f "$wm_log"' EXIT
# A managing window manager names its check window on the root.
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    break
  fi
  sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "xvfb-wm-exec: openbox did not take the screen" >&2
  cat "$wm_log" >&2
  exit 1
fi
status=0
"$@" || status=$?
exit "$status"
