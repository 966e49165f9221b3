#!/usr/bin/env bash
# Compiles every source of app/, view/ and image/ with the project's root as
# the only include path, so that no Qt header can be found: the application
# sees the framework and the system API that platform/ offers, OpenGL and
# GLU, and nothing of Qt. Fails on the first source that does not compile.
# Usage: check-application-without-qt.sh [COMPILER]   (default: $CXX or c++)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
compiler=${1:-${CXX:-c++}}
count=0
while IFS= read -r -d '' source; do
    if ! "$compiler" -std=c++20 -fsyntax-only -I"$root" -I"$root/include" "$source"; then
        echo "check-application-without-qt: ${source#"$root"/} needs more than the framework and the system API" >&2
        exit 1
    fi
    count=$((count + 1))
done < <(find "$root/app" "$root/view" "$root/image" -name '*.cpp' -print0 | sort -z)
echo "check-application-without-qt: $count sources compile with no Qt include path"
