#!/usr/bin/env bash
# The link check on scratch objects: an order of three lines (low; mid and,
# side by side with it, peer; high), a few small objects in each folder, and
# cases that each link a choice of them and say whether the check must pass
# and what its report must name. (layers.link runs it on this project.)
# Usage: check-layer-links-cases.sh [COMPILER]   (default: $CXX or c++)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/check-layer-links.sh"
compiler=${1:-${CXX:-c++}}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf '# ground first\nlow\nmid peer\nhigh\n' >"$scratch/layers.txt"
# folder/name | source
sources=(
    "low/Low|int low() { return 1; }"
    "low/CallsHigh|int high(); int callsHigh() { return high(); }"
    "low/Shape|struct Shape { virtual ~Shape(); virtual int Area(); }; Shape::~Shape() = default; Shape* MakeShape() { return new Shape; }"
    "low/CallsNowhere|int nowhere(); int callsNowhere() { return nowhere(); }"
    "low/OpensDisplay|extern \"C\" void* XOpenDisplay(const char*); void* display() { return XOpenDisplay(nullptr); }"
    "mid/Mid|int low(); int mid() { return low(); }"
    "mid/CallsPeer|int peer(); int callsPeer() { return peer(); }"
    "peer/Peer|int peer() { return 2; }"
    "high/High|int high() { return 3; }"
    "high/ShapeArea|struct Shape { virtual ~Shape(); virtual int Area(); }; int Shape::Area() { return 4; }"
    "high/Main|int main() { return 0; }"
    "stray/Stray|int stray() { return 5; }"
)
for entry in "${sources[@]}"; do
    IFS='|' read -r name source <<<"$entry"
    mkdir -p "$scratch/objects/${name%/*}"
    printf '%s\n' "$source" | "$compiler" -x c++ -c - -o "$scratch/objects/$name.o"
done

# case name | objects | more lines of the description | pass or fail | what the report names
cases=(
    "calls downward|low/Low mid/Mid high/High||pass|"
    "calls within its own folder and brings its own main|low/Low mid/Mid high/High high/Main||pass|"
    "calls upward|low/Low low/CallsHigh high/High||fail|low/: low/CallsHigh.o needs high(), which high/ (high/High.o) defines"
    "calls beside it|mid/Mid low/Low mid/CallsPeer peer/Peer||fail|mid/: mid/CallsPeer.o needs peer(), which peer/ (peer/Peer.o) defines"
    "has a virtual member defined above|low/Shape high/ShapeArea||fail|low/: low/Shape.o needs Shape::Area(), which high/ (high/ShapeArea.o) defines"
    "needs what no folder defines|low/CallsNowhere||fail|which no folder of platform/ and no library of the link defines"
    "calls a library the description names|low/OpensDisplay|library -lX11|pass|"
    "calls a library the description does not name|low/OpensDisplay||fail|low/: low/OpensDisplay.o needs XOpenDisplay"
    "calls a library named for that folder|low/OpensDisplay|library-of low -lX11|pass|"
    "calls a library only a folder above may use|low/OpensDisplay|library-of high -lX11|fail|low/: low/OpensDisplay.o needs XOpenDisplay"
    "is known not to link alone yet|low/Low low/CallsHigh high/High|not-yet low|pass|low/ is known not to link alone yet"
    "links alone, though listed as not yet|low/Low high/High|not-yet low|fail|low/ links alone now"
    "has objects in a folder the order does not name|low/Low stray/Stray||fail|objects of stray/, a folder that the order does not place"
)

failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name objects more expected names <<<"$entry"
    description="$scratch/$(tr ' ,' '__' <<<"$name").txt"
    {
        echo "order $scratch/layers.txt"
        echo "compiler $compiler"
        echo "flags"
        for object in $objects; do
            echo "object ${object%/*} $scratch/objects/$object.o"
        done
        [[ -n $more ]] && echo "$more"
    } >"$description"
    if output=$(bash "$check" "$description" 2>&1); then got=pass; else got=fail; fi
    if [[ $got != "$expected" ]]; then
        echo "FAIL: a folder that $name: the check should $expected, it did $got:" >&2
        echo "$output" | sed 's/^/    /' >&2
        failures=$((failures + 1))
    elif [[ -n $names && $output != *"$names"* ]]; then
        echo "FAIL: a folder that $name: the report does not say \"$names\":" >&2
        echo "$output" | sed 's/^/    /' >&2
        failures=$((failures + 1))
    fi
done

((failures == 0)) || exit 1
echo "check-layer-links: every case as expected"
