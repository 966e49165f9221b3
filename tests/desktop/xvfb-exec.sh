#!/usr/bin/env bash
# Runs a command in a real X server of its own (Xvfb, 1024 × 768, no window
# manager), with Qt on X11: xvfb-exec.sh COMMAND [ARGUMENT...]
set -euo pipefail
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"
