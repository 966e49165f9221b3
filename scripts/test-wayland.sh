#!/usr/bin/env bash
# The program on a Wayland desktop under real input: the suite of
# tests/real_wayland against an existing build, in weston drawn by its X11
# backend into an Xvfb window (tests/desktop/weston-session.sh). Its
# screenshots stay in BUILD-DIR/Testing/real_wayland for a person to look at.
# The whole suite (scripts/test.sh) runs it too; this runs it alone, in
# seconds, and in CI fails where weston is missing instead of skipping.
#
#   test-wayland.sh [BUILD-DIR]    (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[[ -x "$build/tests/test_real_wayland" ]] || { echo "test-wayland: $build has no test_real_wayland; build first" >&2; exit 1; }
export EGL_PLATFORM=surfaceless
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir "$build" -L wayland --output-on-failure --timeout 300
echo "test-wayland: screenshots in $build/Testing/real_wayland"
