#!/usr/bin/env bash
# Prints the project's own C++ sources and headers, one a line, relative to
# the repository root: what the style applies to. From git when this is a
# checkout (tracked files and new ones not ignored, so build folders stay
# out); otherwise from the tree, without the build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
folders=(app view image include platform tests bench fuzz tools)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  patterns=()
  for folder in "${folders[@]}"; do
    patterns+=("$folder/*.cpp" "$folder/*.h")
  done
  git ls-files --cached --others --exclude-standard -- "${patterns[@]}" | sort -u |
    while IFS= read -r file; do [[ -f $file ]] && printf '%s\n' "$file"; done
else
  find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort
fi
