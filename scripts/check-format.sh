#!/usr/bin/env bash
# Fails, naming each file, when one of the project's own C++ files differs
# from what .clang-format makes of it. scripts/format.sh fixes them.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=$(bash scripts/clang-format-tool.sh)
export clang_format
differing=$(bash scripts/cxx-sources.sh |
  xargs -r -d '\n' -P "$(nproc)" -I{} sh -c \
    '"$clang_format" --style=file "$1" | cmp -s - "$1" || printf "%s\n" "$1"' sh {} | sort)
checked=$(bash scripts/cxx-sources.sh | wc -l)
if [[ -n $differing ]]; then
  count=$(printf '%s\n' "$differing" | wc -l)
  printf '%s\n' "$differing" | sed 's/^/check-format: /' >&2
  echo "check-format: $count of $checked files differ from .clang-format; bash scripts/format.sh formats them" >&2
  exit 1
fi
echo "check-format: $checked files match .clang-format"
