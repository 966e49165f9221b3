#!/usr/bin/env bash
# Runs clang-tidy 14 with .clang-tidy over the sources of app/, view/, image/
# and platform/ (and the project's headers they include), one process per
# core; any finding fails (.clang-tidy makes every finding an error). Needs a
# configured build folder for its compile_commands.json; the suite's, build/,
# is the default.
#   tidy.sh [BUILD-DIR]
#   QUELMAR_TIDY_JOBS  files checked side by side (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${QUELMAR_TIDY_JOBS:-$(nproc)}
for tool in clang-tidy-14 run-clang-tidy-14; do
  command -v "$tool" >/dev/null ||
    { echo "tidy: $tool was not found (Debian 12: apt-get install clang-tidy)" >&2; exit 1; }
done
[[ -f $build/compile_commands.json ]] ||
  { echo "tidy: no $build/compile_commands.json; configure the build first (scripts/test.sh does)" >&2; exit 1; }

# The project's own folders, by absolute path: the build folder's generated
# sources (moc's) and the system's headers stay out.
root=$(pwd | sed 's/[][\.*^$+?(){}|]/\\&/g')
own="^$root/(app|view|image|include|platform)/"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
started=$SECONDS
status=0
run-clang-tidy-14 -clang-tidy-binary "$(command -v clang-tidy-14)" -p "$build" -j "$jobs" -quiet \
  -header-filter "$own" "$own.*\\.cpp\$" >"$log" 2>&1 || status=$?
# run-clang-tidy asks for colour; the report here is plain text.
sed -i 's/\x1b\[[0-9;]*m//g' "$log"
# A header's finding is reported once for each source that includes it.
findings=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' "$log" | sort -u || true)
files=$(grep -cE '^[^ ]*clang-tidy-14 ' "$log" || true)
seconds=$((SECONDS - started))
if [[ $status -ne 0 || -n $findings ]]; then
  # The report (each finding with its source line), then each finding once.
  grep -vE '^[^ ]*clang-tidy-14 |^[0-9]+ warnings? generated\.$' "$log" || true
  [[ -n $findings ]] && printf '%s\n' "$findings" | sed 's/^/tidy: /'
  echo "tidy: $(printf '%s' "$findings" | grep -c . || true) findings in $files files (${seconds}s)" >&2
  exit 1
fi
echo "tidy: $files files, no findings (${seconds}s, $jobs at a time)"
