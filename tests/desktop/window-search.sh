# Sourced by the desktop checks: waiting on the desktop.
# window_named PATTERN SECONDS prints the first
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

# wait_for COMMAND... runs COMMAND every tenth of a second until it succeeds,
# for up to 30 s: a loaded machine may be slow, never this slow.
wait_for() { for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done; return 1; }

# Whether a window manager has taken the screen.
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
