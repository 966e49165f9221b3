#!/usr/bin/env bash
# Fails when a file of platform/ includes a folder of platform/ that does not
# stand below its own in platform/layers.txt, includes one of the headers at
# platform/'s root, or sits in a folder the order does not name.
# Usage: check-layers.sh [ROOT]   (ROOT: the project's root; default: this one)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
order="$root/platform/layers.txt"
[[ -f $order ]] || { echo "check-layers: no $order" >&2; exit 2; }

declare -A level
n=0
while read -r line; do
    line=${line%%#*}
    [[ -z ${line// } ]] && continue
    n=$((n + 1))
    for folder in $line; do
        level[$folder]=$n
    done
done <"$order"

faults=0
fault() {
    echo "$1" >&2
    faults=$((faults + 1))
}

for dir in "$root"/platform/*/; do
    folder=$(basename "$dir")
    [[ -n ${level[$folder]:-} ]] || fault "platform/$folder/: a folder that platform/layers.txt does not place"
done

while IFS= read -r -d '' file; do
    relative=${file#"$root"/}
    folder=$(cut -d/ -f2 <<<"$relative")
    from=${level[$folder]:-}
    [[ -n $from ]] || continue
    lineno=0
    while IFS= read -r text; do
        lineno=$((lineno + 1))
        [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"platform/([^\"]+)\" ]] || continue
        target=${BASH_REMATCH[1]}
        if [[ $target != */* ]]; then
            fault "$relative:$lineno: includes platform/$target, the application's view of the layer"
            continue
        fi
        to_folder=${target%%/*}
        [[ $to_folder == "$folder" ]] && continue
        to=${level[$to_folder]:-}
        if [[ -z $to ]]; then
            fault "$relative:$lineno: includes platform/$target, in a folder that platform/layers.txt does not place"
        elif ((to == from)); then
            fault "$relative:$lineno: includes platform/$target: $folder/ and $to_folder/ stand side by side"
        elif ((to > from)); then
            fault "$relative:$lineno: includes platform/$target: $to_folder/ stands above $folder/"
        fi
    done <"$file"
done < <(find "$root/platform" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((faults > 0)); then
    echo "check-layers: $faults include(s) against platform/layers.txt" >&2
    exit 1
fi
echo "check-layers: every include of platform/ runs downward"
