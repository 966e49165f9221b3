#!/usr/bin/env bash
# Prints the clang-format that the style is written for: version 14, the one
# Debian 12 ships (another version lays some code out differently, so the
# check would disagree with the machine that formatted it).
#   QUELMAR_CLANG_FORMAT  a clang-format of version 14 to use instead
set -euo pipefail
for candidate in "${QUELMAR_CLANG_FORMAT:-}" clang-format-14 clang-format; do
  [[ -n $candidate ]] && command -v "$candidate" >/dev/null || continue
  if "$candidate" --version | grep -q 'version 14\.'; then
    command -v "$candidate"
    exit 0
  fi
done
echo "clang-format 14 was not found (Debian 12: apt-get install clang-format)" >&2
exit 1
