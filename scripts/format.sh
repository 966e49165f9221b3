#!/usr/bin/env bash
# Formats the project's own C++ files in place with .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=$(bash scripts/clang-format-tool.sh)
bash scripts/cxx-sources.sh | xargs -r -d '\n' -P "$(nproc)" -n 20 "$clang_format" -i --style=file
