#!/usr/bin/env bash
# A window that is not being redrawn keeps no thread for work that has
# ended: within a few seconds of the frame's first paint the threads Qt's
# painting borrowed from its global pool have ended, and so have the layer's
# own (the count of what remains is printed).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window-search.sh"
scratch=$(mktemp -d)
export XDG_CONFIG_HOME=$scratch
"$QUELMAR" >"$scratch/out.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT

window=$(window_named '^Untitled - Quelmar$' 30)
if [[ -z "$window" ]]; then
  echo "no window titled 'Untitled - Quelmar' appeared"; cat "$scratch/out.log"; exit 1
fi

names() { cat /proc/"$pid"/task/*/comm 2>/dev/null; }
pooled() { names | grep -c '^Thread (pooled)$' || true; }

# Qt keeps an idle pooled thread for 30 s unless told otherwise; 12 s after
# the first map is well past the program's own limit and well before Qt's.
seen=0
end=$((SECONDS + 12))
while (( SECONDS < end )); do
  now=$(pooled)
  (( now > seen )) && seen=$now
  (( seen > 0 && now == 0 )) && break
  sleep 0.2
done
echo "pooled threads seen at once: at most $seen"
echo "idle: $(names | wc -l) threads"
names | sort | uniq -c
if [[ $(pooled) != 0 ]]; then
  echo "threads of Qt's pool are still there 12 s after the window showed"
  exit 1
fi
