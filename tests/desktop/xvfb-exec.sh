#!/usr/bin/env bash
# Runs a command in a real X server of its own (Xvfb, 1024 × 768, no window
# manager), with Qt on X11: xvfb-exec.sh COMMAND [ARGUMENT...]
set -euo pipefail
exec bash "$(dirname "$0")/xvfb-session.sh" "$@"
