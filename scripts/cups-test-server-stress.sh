#!/usr/bin/env bash
# Starts many private CUPS servers (scripts/cups-test-server.sh) at once,
# round after round, as parallel test runs do, and checks that each one
# started, answers with its own queue as the default, and stops again.
# Prints one line per failure and a count at the end; exits 1 if any failed.
#
#   cups-test-server-stress.sh [ROUNDS [SERVERS]]     (default 10 rounds of 8)
#
# Needs what the server needs: root, cupsd, the cups-pdf backend.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-10}
servers=${2:-8}
readonly queue=QuelmarStress
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# One server's life; what went wrong, if anything, goes to $results/$1.
one_server() {
  local name=$1 dir output server
  dir=$(mktemp -d)
  if ! output=$(bash scripts/cups-test-server.sh start "$dir" "$queue" "$BASHPID" 2>&1); then
    echo "start failed: $output" >"$results/$name"
  else
    server=${output#CUPS_SERVER=}
    local default
    default=$(CUPS_SERVER=$server LC_ALL=C lpstat -d 2>&1 || true)
    [[ $default == "system default destination: $queue" ]] || echo "asked $server: $default" >"$results/$name"
  fi
  bash scripts/cups-test-server.sh stop "$dir"
  rm -rf "$dir"
}

for round in $(seq 1 "$rounds"); do
  for i in $(seq 1 "$servers"); do
    one_server "$round-$i" &
  done
  wait
done

failures=0
for report in "$results"/*; do
  [[ -e $report ]] || continue
  echo "$(basename "$report"): $(cat "$report")"
  failures=$((failures + 1))
done
echo "$failures of $((rounds * servers)) servers failed"
((failures == 0))
