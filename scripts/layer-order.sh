# Read by the layer checks (sourced): platform/layers.txt, comments and blank
# lines left out, as layer_lines (the lines of folders, from the ground up)
# and level (each folder's line number, 1 for the ground).
declare -A level
layer_lines=()
read_layer_order() {
    local line folder
    while read -r line; do
        line=${line%%#*}
        [[ -z ${line// } ]] && continue
        layer_lines+=("$line")
        for folder in $line; do
            level[$folder]=${#layer_lines[@]}
        done
    done <"$1"
}
