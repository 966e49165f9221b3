#!/usr/bin/env bash
# Holds the layer to its order at link time: each folder of platform/, with
# only the folders below it in platform/layers.txt and the system libraries,
# must link with no symbol left undefined. For each folder it links a
# program of that folder's objects, the objects of every folder on the lines
# above its own, a stand-in main (unless the objects bring their own) and the
# libraries; the linker refuses any symbol that only a folder beside or above
# it defines. A failure names the folder, the object that needs the symbol
# and the folder that defines it.
#
# Usage: check-layer-links.sh DESCRIPTION
# DESCRIPTION (the build writes it: build/layer-links.txt) holds one item a
# line, its kind first:
#   order PATH                 the order, platform/layers.txt
#   compiler PATH              the compiler driver that links
#   flags WORD...              the driver's flags for a link (may be none)
#   library PATH               a library every link may use
#   library-of FOLDER PATH     a library that links holding FOLDER may use
#   object FOLDER PATH         an object of FOLDER
#   not-yet FOLDER             a folder known not to link alone yet: its
#                              failure is reported, not counted; once it
#                              links, the check fails until it is taken off
set -euo pipefail
description=${1:?usage: check-layer-links.sh DESCRIPTION}
[[ -f $description ]] || { echo "check-layer-links: no $description" >&2; exit 2; }

order='' compiler=''
flags=() libraries=() objects=() folders_of_objects=()
declare -A libraries_of not_yet
while read -r kind first rest; do
    case $kind in
    '' | '#'*) ;;
    order) order=$first ;;
    compiler) compiler=$first ;;
    flags) read -ra flags <<<"$first $rest" ;;
    library) libraries+=("$first") ;;
    library-of) libraries_of[$first]+="$rest"$'\n' ;;
    object)
        folders_of_objects+=("$first")
        objects+=("$rest")
        ;;
    not-yet) not_yet[$first]=1 ;;
    *) echo "check-layer-links: $description: an item of no known kind: $kind" >&2; exit 2 ;;
    esac
done <"$description"
[[ -f $order ]] || { echo "check-layer-links: no order (platform/layers.txt) at '$order'" >&2; exit 2; }
[[ -n $compiler ]] || { echo "check-layer-links: $description names no compiler" >&2; exit 2; }
for object in "${objects[@]}"; do
    [[ -f $object ]] || { echo "check-layer-links: no object $object (build first)" >&2; exit 2; }
done

# shellcheck source=layer-order.sh
. "$(dirname "${BASH_SOURCE[0]}")/layer-order.sh"
read_layer_order "$order"

faults=0
fault() {
    echo "$1" >&2
    faults=$((faults + 1))
}
for folder in "${folders_of_objects[@]}"; do
    [[ -n ${level[$folder]:-} ]] || fault "check-layer-links: objects of $folder/, a folder that the order does not place"
done
for folder in "${!not_yet[@]}"; do
    [[ -n ${level[$folder]:-} ]] || fault "check-layer-links: $folder/ is known not to link yet, but the order does not place it"
done
((faults == 0)) || exit 1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The stand-in main, in an archive: the linker takes it only when no object
# of the link defines main (the entry point's folder does).
printf 'int main() { return 0; }\n' | "$compiler" -x c++ -c - -o "$scratch/main.o"
ar rcs "$scratch/libstand-in-main.a" "$scratch/main.o"
# gold links these programs several times faster than the default linker,
# which keeps the check within seconds; where the driver cannot use it, the
# default linker answers the same.
linker=()
if "$compiler" "${flags[@]}" -fuse-ld=gold -o "$scratch/probe.out" "$scratch/main.o" >/dev/null 2>&1; then
    linker=(-fuse-ld=gold)
fi

# "folder/file.o" for an object, as the reports name it.
shown() { echo "$1/$(basename "$2")"; }

# Every object's global definitions and undefined references, as
# "OBJECT-INDEX KIND SYMBOL" lines (KIND: D defined, U undefined); read only
# when a link fails.
symbols="$scratch/symbols"
symbol_table() {
    [[ -f $symbols ]] && return
    local i
    for i in "${!objects[@]}"; do
        echo "$i ${objects[$i]}"
    done >"$scratch/indices"
    nm -A -g "${objects[@]}" | awk '
        NR == FNR { index_of[substr($0, length($1) + 2)] = $1; next }
        {
            colon = index($0, ":")
            i = index_of[substr($0, 1, colon - 1)]
            n = split(substr($0, colon + 1), field, " ")
            if (n == 2 && field[1] == "U") print i, "U", field[2]
            else if (n == 3 && field[2] != "w" && field[2] != "v") print i, "D", field[3]
        }' "$scratch/indices" - >"$symbols"
}

# The symbols that a link's output says are undefined: GNU ld says
# "undefined reference to `SYMBOL'", gold "undefined reference to 'SYMBOL'",
# lld "undefined symbol: SYMBOL".
undefined_in() {
    sed -n -E "s/.*undefined reference to [\`']([^']+)'.*/\1/p; s/.*undefined symbol: ([^ ]+).*/\1/p" "$1" | sort -u
}

report() { # report FOLDER LOG MEMBERS-OF-THE-LINK... (object indices); prints the failure
    local folder=$1 log=$2
    shift 2
    local members=" $* " symbol count=0
    symbol_table
    while read -r symbol; do
        [[ -n $symbol ]] || continue
        count=$((count + 1))
        local readable needers owners
        readable=$(c++filt "$symbol")
        needers=$(awk -v s="$symbol" '$2 == "U" && $3 == s { print $1 }' "$symbols" | while read -r i; do
            if [[ $members == *" $i "* ]]; then shown "${folders_of_objects[$i]}" "${objects[$i]}"; fi
        done | paste -sd, - | sed 's/,/, /g')
        owners=$(awk -v s="$symbol" '$2 == "D" && $3 == s { print $1 }' "$symbols" | while read -r i; do
            echo "${folders_of_objects[$i]}/ ($(shown "${folders_of_objects[$i]}" "${objects[$i]}"))"
        done | paste -sd, - | sed 's/,/, /g')
        [[ -n $needers ]] || needers="an object of the link"
        if [[ -n $owners ]]; then
            echo "  $folder/: ${needers} needs $readable, which $owners defines"
        else
            echo "  $folder/: ${needers} needs $readable, which no folder of platform/ and no library of the link defines"
        fi
    done < <(undefined_in "$log")
    if ((count == 0)); then
        echo "  $folder/: the link failed:"
        sed 's/^/    /' "$log"
    fi
}

linked=0 known=()
for ((n = 1; n <= ${#layer_lines[@]}; n++)); do
    for folder in ${layer_lines[n - 1]}; do
        members=() inputs=() own=0 extra=()
        declare -A seen_library=()
        for i in "${!objects[@]}"; do
            below=${level[${folders_of_objects[$i]}]}
            if [[ ${folders_of_objects[$i]} == "$folder" ]] || ((below < n)); then
                members+=("$i")
                inputs+=("${objects[$i]}")
                [[ ${folders_of_objects[$i]} == "$folder" ]] && own=$((own + 1))
            fi
        done
        ((own > 0)) || continue # a folder of headers alone has nothing to link
        for holder in "${!libraries_of[@]}"; do
            if [[ $holder == "$folder" ]] || ((${level[$holder]:-0} > 0 && ${level[$holder]} < n)); then
                while read -r library; do
                    [[ -n $library && -z ${seen_library[$library]:-} ]] || continue
                    seen_library[$library]=1
                    extra+=("$library")
                done <<<"${libraries_of[$holder]}"
            fi
        done
        unset seen_library
        log="$scratch/$folder.log"
        if "$compiler" "${flags[@]}" "${linker[@]}" -o "$scratch/$folder.out" -Wl,--no-demangle -Wl,--strip-debug \
            "${inputs[@]}" "$scratch/libstand-in-main.a" "${extra[@]}" "${libraries[@]}" >"$log" 2>&1; then
            if [[ -n ${not_yet[$folder]:-} ]]; then
                fault "check-layer-links: $folder/ links alone now: take it off the folders known not to link alone yet"
            else
                linked=$((linked + 1))
            fi
        elif [[ -n ${not_yet[$folder]:-} ]]; then
            known+=("$folder")
            echo "check-layer-links: $folder/ is known not to link alone yet:"
            report "$folder" "$log" "${members[@]}" | awk '!seen[$0]++'
        else
            fault "check-layer-links: $folder/ does not link with only the folders below it and the libraries:"
            report "$folder" "$log" "${members[@]}" | awk '!seen[$0]++' >&2
        fi
        rm -f "$scratch/$folder.out"
    done
done

if ((faults > 0)); then
    echo "check-layer-links: $faults folder(s) of platform/ reach beside or above them at link time" >&2
    exit 1
fi
summary="check-layer-links: $linked folders link with only the folders below them and the libraries"
((${#known[@]} == 0)) || summary+="; known not to link alone yet: ${known[*]}"
echo "$summary"
