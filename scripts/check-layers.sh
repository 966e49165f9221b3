#!/usr/bin/env bash
# Holds the layer to its order and the application to the layer's public
# headers. Fails when:
# - a file of the layer (platform/ and its public headers in include/platform/)
#   includes a folder that does not stand below its own in platform/layers.txt,
#   includes one of the public headers at include/platform/'s root, or sits in
#   a folder the order does not name;
# - a file of the layer defines a member of a class that another folder's
#   headers declare (an upper layer's part of a lower class is its peer, made
#   by a factory the upper layer registers: ARCHITECTURE.md);
# - a public header (under include/) includes a header of the layer that is not
#   public itself, or names the namespace of a folder above its own;
# - a source of the application (app/, view/, image/) includes a header of the
#   layer that is not public, or anything that leads into platform/.
# Usage: check-layers.sh [ROOT]   (ROOT: the project's root; default: this one)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
order="$root/platform/layers.txt"
public="$root/include"
[[ -f $order ]] || { echo "check-layers: no $order" >&2; exit 2; }

# shellcheck source=layer-order.sh
. "$(dirname "${BASH_SOURCE[0]}")/layer-order.sh"
read_layer_order "$order"

faults=0
fault() {
    echo "$1" >&2
    faults=$((faults + 1))
}

for dir in "$root"/platform/*/ "$public"/platform/*/; do
    [[ -d $dir ]] || continue
    folder=$(basename "$dir")
    [[ -n ${level[$folder]:-} ]] || fault "${dir#"$root"/}: a folder that platform/layers.txt does not place"
done

# The includes "platform/..." of one file, as "LINE TARGET" lines.
layer_includes() {
    grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"platform/[^"]+"' "$1" |
        sed -E 's/^([0-9]+):[^"]*"platform\/([^"]+)".*/\1 \2/' || true
}

# The layer's own files: each include runs downward.
while IFS= read -r -d '' file; do
    relative=${file#"$root"/}
    if [[ $relative == include/* ]]; then
        inner=${relative#include/platform/}
    else
        inner=${relative#platform/}
    fi
    [[ $inner == */* ]] || continue  # the public headers at the root include any folder
    folder=${inner%%/*}
    from=${level[$folder]:-}
    [[ -n $from ]] || continue
    while read -r lineno target; do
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
    done < <(layer_includes "$file")
done < <(find "$root/platform" "$public" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null | sort -z)

# The folder of a file of the layer (platform/F/... or include/platform/F/...);
# empty for the headers at include/platform/'s root and for files outside.
folder_of() {
    local inner=${1#"$root"/}
    inner=${inner#include/}
    inner=${inner#platform/}
    [[ $inner == */* ]] && echo "${inner%%/*}"
    return 0
}

# Each class a folder's headers define, as "FOLDER CLASS"; a class defined by
# the headers of two folders is left out, since its name alone cannot say
# whose it is.
declare -A class_folder
while IFS=: read -r header name; do
    folder=$(folder_of "$header")
    [[ -n $folder ]] || continue
    if [[ -n ${class_folder[$name]:-} && ${class_folder[$name]} != "$folder" ]]; then
        class_folder[$name]='-'
    else
        class_folder[$name]=$folder
    fi
done < <(find "$root/platform" "$public" -type f -name '*.h' -print0 2>/dev/null | sort -z |
    xargs -0 -r grep -HE '^[[:space:]]*(class|struct)[[:space:]]+[A-Za-z_]' |
    sed -nE 's/^([^:]+):[[:space:]]*(class|struct)[[:space:]]+([A-Za-z_][A-Za-z0-9_]*)([[:space:]]+final)?[[:space:]]*(:.*|\{.*)?$/\1:\3/p' || true)

# A member of a class is defined in the folder that declares the class: a
# definition starts a line with the class's name before "::" and the member's.
while IFS=: read -r file lineno name; do
    folder=$(folder_of "$file")
    owner=${class_folder[$name]:-}
    [[ -n $folder && -n $owner && $owner != - && $owner != "$folder" ]] &&
        fault "${file#"$root"/}:$lineno: defines a member of $name, which $owner/ declares: $folder/ holds a peer of it instead"
done < <(find "$root/platform" "$public" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null | sort -z |
    xargs -0 -r grep -nHE '^[A-Za-z_].*[A-Za-z0-9_]::~?[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(' |
    sed -nE 's/^([^:]+):([0-9]+):([^(]*[^A-Za-z0-9_])?([A-Za-z_][A-Za-z0-9_]*)::~?[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(.*/\1:\2:\4/p' || true)

# The public headers: from them nothing of the layer's inside can be reached,
# nor named: a class of an upper folder stays out of them, even by a forward
# declaration.
while IFS= read -r -d '' file; do
    relative=${file#"$root"/}
    while read -r lineno target; do
        [[ -f $public/platform/$target ]] ||
            fault "$relative:$lineno: includes platform/$target, which is not a public header (include/platform/)"
    done < <(layer_includes "$file")
    folder=$(folder_of "$file")
    [[ -n $folder && -n ${level[$folder]:-} ]] || continue
    while IFS=: read -r lineno named; do
        to=${level[$named]:-}
        [[ -n $to ]] && ((to > level[$folder])) &&
            fault "$relative:$lineno: names platform::$named, the namespace of a folder above $folder/"
    done < <(grep -noE 'platform::[a-z_]+' "$file" | sed -E 's/^([0-9]+):platform::/\1:/' || true)
done < <(find "$public" -type f -print0 2>/dev/null | sort -z)

# The application: of the layer only its public headers, and of its own
# folders only what stays out of platform/.
while IFS= read -r -d '' file; do
    relative=${file#"$root"/}
    lineno=0
    while IFS= read -r text; do
        lineno=$((lineno + 1))
        [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
        target=${BASH_REMATCH[1]}
        if [[ $target == platform/* ]]; then
            [[ -f $public/$target ]] ||
                fault "$relative:$lineno: includes $target, which is not a public header of the layer (include/platform/)"
        elif [[ $target == *..* || $target == /* ]]; then
            fault "$relative:$lineno: includes $target: the application names its headers from its own folders"
        fi
    done <"$file"
done < <(find "$root/app" "$root/view" "$root/image" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null |
    sort -z)

if ((faults > 0)); then
    echo "check-layers: $faults fault(s) against platform/layers.txt or the public headers" >&2
    exit 1
fi
echo "check-layers: every include of the layer runs downward, and the application sees only its public headers"
