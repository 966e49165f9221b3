#!/usr/bin/env bash
# The desktop tour (tests/real_matrix) under every X11 window manager the
# program is tried with, and with none: each on an Xvfb desktop of its own,
# one start of the program each. The screenshots of every step are kept in
# OUT (default build/desktop-matrix) under the manager's name, for a person
# to look at.
#   desktop-matrix.sh [BUILD_DIR [OUT]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$build/desktop-matrix}
tour=$build/tests/test_real_matrix
[[ -x $tour ]] || { echo "desktop-matrix: no $tour (build first)" >&2; exit 2; }
mkdir -p "$out"
failed=()
for manager in openbox icewm fluxbox xfwm4 none; do
  echo "desktop-matrix: $manager"
  rm -f "$out/$manager"-*.png
  # A row that hangs is cut off, so that one manager cannot hold up the rest.
  if ! QUELMAR_SCREENSHOT_DIR=$out EGL_PLATFORM=surfaceless timeout 180 \
      bash "$root/tests/desktop/xvfb-session.sh" --window-manager="$manager" "$tour" --gtest_filter='DesktopTour.*' \
      >"$out/$manager.log" 2>&1; then
    failed+=("$manager")
    tail -n 60 "$out/$manager.log"
  fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "desktop-matrix: failed under ${failed[*]} (screenshots and logs in $out)" >&2
  exit 1
fi
echo "desktop-matrix: every desktop passed (screenshots in $out)"
