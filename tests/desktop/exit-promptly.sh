#!/usr/bin/env bash
# Closing the window ends the program at once, in the setups that leave the
# most behind: right after a paint (the block scrubber and Qt's painting
# threads have just had work), after Print Setup and the print dialog with a
# print server that never answers (the server's probe is still waiting), and
# after a Save; with a session bus and the accessibility registry running,
# which the program then talks to. Each run closes the frame by Alt+F4 and
# must end within 1.5 s: the program's own waits last 2 s and more (the
# workers' idle lifetime, Qt's pool expiry, the probe's connection and answer
# limits), so a shutdown that waits one out fails, while a prompt one takes
# well under a tenth of that even on a loaded machine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec timeout 100 dbus-run-session -- bash "$here/exit-promptly-session.sh" 2> >(grep -v "Failed to set fd limit" >&2)
