#!/usr/bin/env bash
# Runs a command on a desktop of its own: Xvfb (1024 × 768) with the openbox
# window manager, Qt on X11. The command starts only once openbox manages the
# screen, so the first window it maps is already decorated and placed by it.
#   xvfb-wm-exec.sh COMMAND [ARGUMENT...]
set -euo pipefail
exec bash "$(dirname "$0")/xvfb-session.sh" --window-manager "$@"
