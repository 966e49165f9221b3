#!/usr/bin/env bash
# Runs one desktop check against build/quelmar in a real X server of its own
# (Xvfb with a 1024 × 768 screen, no window manager; a check that wants one
# starts it).
#   run-under-xvfb.sh QUELMAR CHECK-SCRIPT
set -euo pipefail
export QUELMAR=$1
check=$2
exec bash "$(dirname "$0")/xvfb-session.sh" bash "$check"
