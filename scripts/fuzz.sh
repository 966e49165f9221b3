#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (coverage, AddressSanitizer,
# UndefinedBehaviorSanitizer, LeakSanitizer) and runs each for a bounded time
# from its committed seeds; the resource target also starts from the
# program's own embedded resources. Any crash, hang, leak or sanitizer report
# fails. Prints the executions of each target.
#   QUELMAR_FUZZ_SECONDS  time per target (default 60); the targets run side by side
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# libFuzzer's runtime is only a recommendation of clang, which setup leaves out.
if ! dpkg-query -W -f='${Status}' libclang-rt-dev 2>/dev/null | grep -q "install ok installed"; then
  as_root=()
  [[ $(id -u) -ne 0 ]] && as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends libclang-rt-dev
fi

seconds=${QUELMAR_FUZZ_SECONDS:-60}
targets=(fuzz_resources fuzz_command_line fuzz_settings)
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUELMAR_FUZZ=ON -DQUELMAR_BUILD_TESTS=OFF -DQUELMAR_BUILD_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags"
cmake --build build-fuzz --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$XDG_CONFIG_HOME"

# Each target writes what it finds into a corpus of its own in the scratch
# folder (the first folder given) and reads the committed seeds beside it.
run_target() {
  local target=$1
  local corpus="$scratch/$target"
  local seeds=(fuzz/corpus/"${target#fuzz_}")
  mkdir -p "$corpus" "$scratch/artifacts"
  if [[ $target == fuzz_resources ]]; then
    # The target writes the embedded resources there as it starts.
    export QUELMAR_FUZZ_SEED_FOLDER="$scratch/embedded"
    mkdir -p "$QUELMAR_FUZZ_SEED_FOLDER"
    seeds+=("$QUELMAR_FUZZ_SEED_FOLDER")
  fi
  "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$scratch/artifacts/$target-" \
    "$corpus" "${seeds[@]}" >"$scratch/$target.log" 2>&1
}

declare -A status
for target in "${targets[@]}"; do
  run_target "$target" &
  status[$target]=$!
done
failed=0
for target in "${targets[@]}"; do
  if wait "${status[$target]}"; then result=ok; else result=FAILED; failed=1; fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$target.log" | tail -1)
  echo "fuzz: $target: ${executions:-0} executions in ${seconds}s, $result"
  if [[ $result == FAILED ]]; then
    tail -n 80 "$scratch/$target.log"
    ls "$scratch/artifacts" 2>/dev/null | sed 's/^/fuzz: artifact /'
  fi
done
exit "$failed"
