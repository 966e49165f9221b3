#!/usr/bin/env bash
# Builds the program as a user or a packager does (Release: -O3, no
# assertions), with any warning in the project's own code an error, since
# the optimiser at -O3 sees code the suite's build does not; then the unit
# tier of the suite runs once on that build, to show that what was built
# starts and runs. The whole suite runs on the RelWithDebInfo build only.
# The compiler cache (CCACHE_DIR) keeps a second run of this cheap.
#   release-build.sh [BUILD-DIR]   (default: build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
bash scripts/setup.sh --tests
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELMAR_WERROR=ON
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen EGL_PLATFORM=surfaceless
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir "$build" -L '^unit$' --output-on-failure -j "$(nproc)" --timeout 600
