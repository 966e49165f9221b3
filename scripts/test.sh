#!/usr/bin/env bash
# Sets up, builds and runs every test suite, headless: Qt's offscreen
# platform, EGL's surfaceless platform; the real-window suites start their own
# Xvfb, the printing suites their own CUPS.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
# In CI (CI=true) any warning in the project's own code fails the build.
werror=OFF
[[ ${CI:-} == true ]] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELMAR_WERROR="$werror"
cmake --build build
export QT_QPA_PLATFORM=offscreen EGL_PLATFORM=surfaceless
# The suites' settings and printer choices go to a scratch home, not the user's.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600
