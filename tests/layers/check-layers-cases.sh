#!/usr/bin/env bash
# The layer check on small scratch trees: each case lays out a platform/ of
# three layers (low, mid, side by side with mid: peer, high), public headers
# in include/platform/ (Face.h at its root, P.h in low/ and high/) and an
# application folder app/, adds one include and says whether the check must
# pass. (layers.check runs it on this project.)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/check-layers.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# case name | file that includes | what it includes | pass or fail
cases=(
    "downward|platform/high/A.cpp|platform/low/B.h|pass"
    "within its own folder|platform/low/A.cpp|platform/low/B.h|pass"
    "from the root header|include/platform/Face.h|platform/high/P.h|pass"
    "from a public header, of a public one below|include/platform/high/P.h|platform/low/P.h|pass"
    "from a private header, of a public one below|platform/high/A.cpp|platform/low/P.h|pass"
    "from the application, of the root header|app/A.cpp|platform/Face.h|pass"
    "from the application, of a public header|app/A.h|platform/low/P.h|pass"
    "from the application, of its own header|app/A.cpp|A.h|pass"
    "from the application, of a private header|app/A.cpp|platform/low/B.h|fail"
    "from the application, into platform/ by a relative path|app/A.cpp|../platform/low/B.h|fail"
    "from the root header, of a private one|include/platform/Face.h|platform/high/B.h|fail"
    "from a public header, of a private one of its folder|include/platform/low/P.h|platform/low/B.h|fail"
    "upward from a public header|include/platform/low/P.h|platform/high/P.h|fail"
    "upward|platform/low/A.cpp|platform/high/B.h|fail"
    "upward from a header|platform/mid/A.h|platform/high/B.h|fail"
    "between folders side by side|platform/mid/A.cpp|platform/peer/B.h|fail"
    "of the root header|platform/low/A.cpp|platform/Face.h|fail"
    "of the root header from a public header|include/platform/low/P.h|platform/Face.h|fail"
    "into a folder the order does not name|platform/low/A.cpp|platform/stray/B.h|fail"
)

failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name from to expected <<<"$entry"
    tree="$scratch/$(tr ' ' '_' <<<"$name")"
    mkdir -p "$tree/platform"/{low,mid,peer,high} "$tree/include/platform"/{low,high} "$tree/app"
    printf '# ground first\nlow\nmid peer\nhigh\n' >"$tree/platform/layers.txt"
    for header in platform/low/B.h platform/mid/B.h platform/peer/B.h platform/high/B.h include/platform/Face.h \
        include/platform/low/P.h include/platform/high/P.h app/A.h; do
        echo '#pragma once' >"$tree/$header"
    done
    mkdir -p "$(dirname "$tree/$from")"
    printf '#include <vector>\n#include "%s"\n' "$to" >>"$tree/$from"
    [[ $to == platform/stray/* ]] && mkdir -p "$tree/platform/stray" && echo '#pragma once' >"$tree/$to"
    if bash "$check" "$tree" >/dev/null 2>&1; then got=pass; else got=fail; fi
    if [[ $got != "$expected" ]]; then
        echo "FAIL: an include $name ($from -> $to): the check should $expected, it did $got" >&2
        failures=$((failures + 1))
    fi
done

# A folder that the order does not name fails even when nothing includes it.
tree="$scratch/unplaced"
mkdir -p "$tree/platform/low" "$tree/platform/extra"
echo low >"$tree/platform/layers.txt"
echo '#pragma once' >"$tree/platform/extra/C.h"
if bash "$check" "$tree" >/dev/null 2>&1; then
    echo "FAIL: a folder that the order does not name passed" >&2
    failures=$((failures + 1))
fi

# Where a class's members are defined, and what a public header names: a
# class Low of low/ (its header public or private), one line of a file.
# case name | file | its line | pass or fail
definitions=(
    "a member defined beside its class|platform/low/Low.cpp|void Low::Run() {}|pass"
    "a member defined in a folder above|platform/high/LowRun.cpp|void Low::Run() {}|fail"
    "a member of a private header's class defined above|platform/high/LowRun.cpp|int Hidden::Count() const { return 0; }|fail"
    "a qualified member defined above|platform/high/LowRun.cpp|void platform::Low::Run() {}|fail"
    "a call of a member in a folder above|platform/high/Use.cpp|void Use() { Low::Make(); }|pass"
    "a public header naming its own namespace|include/platform/low/P.h|namespace platform::low { class A; }|pass"
    "a public header naming a namespace below|include/platform/high/P.h|namespace platform::low { class A; }|pass"
    "a public header naming a namespace above|include/platform/low/P.h|namespace platform::high { class A; }|fail"
)
for entry in "${definitions[@]}"; do
    IFS='|' read -r name file line expected <<<"$entry"
    tree="$scratch/defines_$(tr ' ' '_' <<<"$name")"
    mkdir -p "$tree/platform"/{low,high} "$tree/include/platform"/{low,high}
    printf 'low\nhigh\n' >"$tree/platform/layers.txt"
    printf '#pragma once\nclass Low {\npublic:\n    void Run();\n};\n' >"$tree/include/platform/low/Low.h"
    printf '#pragma once\nstruct Hidden final {\n    int Count() const;\n};\n' >"$tree/platform/low/Hidden.h"
    printf '%s\n' "$line" >>"$tree/$file"
    if bash "$check" "$tree" >/dev/null 2>&1; then got=pass; else got=fail; fi
    if [[ $got != "$expected" ]]; then
        echo "FAIL: $name ($file: $line): the check should $expected, it did $got" >&2
        failures=$((failures + 1))
    fi
done

((failures == 0)) || exit 1
echo "check-layers: every case as expected"
