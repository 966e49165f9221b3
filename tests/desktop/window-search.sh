# Sourced by the desktop checks. window_named PATTERN SECONDS prints the first
# visible window whose name matches, looking again every tenth of a second
# until SECONDS pass; it fails if none showed. One search at a time, and
# never xdotool's own --sync: a search fails outright, printing nothing, when
# a window it looks at goes away meanwhile (a window manager starting, a
# splash of Qt's), and --sync then gives up with it.
window_named() {
  local pattern=$1 seconds=$2 found="" tries
  tries=$((seconds * 10))
  for ((; tries > 0; tries--)); do
    found=$(timeout 5 xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
    if [[ -n $found ]]; then
      echo "$found"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
