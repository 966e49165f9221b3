#!/usr/bin/env bash
# Builds the suites that start or meet the layer's own threads (the scrubber
# that zeroes freed pixel blocks, and the row-band workers that convert a
# very large window beside the caller) with ThreadSanitizer and runs them:
# the GDI suite, whose block, section and large conversion cases drive both
# directly, and the suites that paint and capture windows (OpenGL swaps, the
# window image, the view). Any report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
suites=(gdi gl image view)
flags="-fsanitize=thread -fno-omit-frame-pointer"
# Line tables (-g1) are all that a report's stacks need, and compile faster
# than full debug information.
optimised="-O2 -g1 -DNDEBUG"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELMAR_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$optimised" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimised" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread"
cmake --build build-tsan --target "${suites[@]/#/test_}"

export QT_QPA_PLATFORM=offscreen EGL_PLATFORM=surfaceless
# allocator_may_return_null: the layer answers a failed allocation with a
# failed call, and the suites check that.
# scripts/tsan.supp: reports from inside system libraries, each with its reason.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:allocator_may_return_null=1:suppressions=$PWD/scripts/tsan.supp"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
for suite in "${suites[@]}"; do
  echo "tsan: test_$suite"
  "build-tsan/tests/test_$suite" --gtest_brief=1
done
