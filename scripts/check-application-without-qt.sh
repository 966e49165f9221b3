#!/usr/bin/env bash
# Compiles what the application sees of the layer with nothing else on the
# include path: every public header (include/) alone with include/ as its
# only include path, and every source of app/, view/ and image/ with
# include/ and the application's own folders, not the project's root. So no
# Qt header can be found, nor any header of the layer but the public ones:
# the application sees the framework and the system API that platform/
# offers, OpenGL and GLU, and nothing else. Fails on the first that does not
# compile.
# Usage: check-application-without-qt.sh [COMPILER]   (default: $CXX or c++)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
compiler=${1:-${CXX:-c++}}
headers=0
while IFS= read -r -d '' header; do
    if ! printf '#include "%s"\n' "${header#"$root/include/"}" |
        "$compiler" -std=c++20 -fsyntax-only -x c++ -I"$root/include" -; then
        echo "check-application-without-qt: ${header#"$root"/} needs more than the public headers" >&2
        exit 1
    fi
    headers=$((headers + 1))
done < <(find "$root/include" -name '*.h' -print0 | sort -z)
sources=0
while IFS= read -r -d '' source; do
    if ! "$compiler" -std=c++20 -fsyntax-only -I"$root/include" -I"$root/app" -I"$root/view" -I"$root/image" \
        -I"$root/res" "$source"; then
        echo "check-application-without-qt: ${source#"$root"/} needs more than the framework and the system API" >&2
        exit 1
    fi
    sources=$((sources + 1))
done < <(find "$root/app" "$root/view" "$root/image" -name '*.cpp' -print0 | sort -z)
echo "check-application-without-qt: $headers public headers compile alone, and $sources sources with no" \
    "Qt include path and no header of the layer but those"
