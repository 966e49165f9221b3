#!/usr/bin/env bash
# Runs one desktop check against build/quelmar in a real X server of its own
# (Xvfb with a 1024 × 768 screen, no window manager).
#   run-under-xvfb.sh QUELMAR CHECK-SCRIPT
set -euo pipefail
quelmar=$1
check=$2
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QUELMAR=$quelmar
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$check"
