#!/usr/bin/env bash
# Builds everything with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer and runs the whole test suite under them; any report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
# -O1, the level AddressSanitizer is meant for, and line tables (-g1), all
# that a report's stack needs: this build compiles in about half the time of
# the suite's -O2 -g, which counts on a machine of two cores.
optimised="-O1 -g1 -DNDEBUG"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELMAR_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$optimised" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimised" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-sanitize

# Mesa unloads its driver when the last EGL display ends, before the leak
# check runs at exit; the driver's leaks would then be reported from an
# unknown module, which no suppression can name. Libraries stay loaded.
keep_loaded=build-sanitize/keep-libraries-loaded.so
printf 'int dlclose(void* handle) { (void)handle; return 0; }\n' |
  cc -shared -fPIC -O2 -x c -o "$keep_loaded" -
export LD_PRELOAD="$PWD/$keep_loaded"

export QT_QPA_PLATFORM=offscreen EGL_PLATFORM=surfaceless
# allocator_may_return_null: the layer answers a failed allocation with a
# failed call, and the suites check that. verify_asan_link_order: the
# preloaded library above comes first and defines nothing ASan intercepts.
# intercept_tls_get_addr=0: since Debian 12's latest library updates the leak
# check's own record of dynamically loaded thread-local blocks holds a
# bogus range for the main thread, and reading it crashes the check at exit
# ("Tracer caught signal 11"); thread-local blocks are then scanned as
# ordinary heap memory instead, reached through the thread's own tables.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:detect_stack_use_after_return=1:verify_asan_link_order=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" --timeout 900
