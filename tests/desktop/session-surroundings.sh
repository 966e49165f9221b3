#!/usr/bin/env bash
# An X session started from a user's environment (a home whose lpoptions name
# a default printer, a print server, LPDEST and PRINTER, a language and Qt
# settings of the user's) gives what runs in it nothing of that: a home and
# XDG folders of its own, no default printer, a fixed language; and its
# folder goes with the session, even with a shell that was killed.
set -euo pipefail
here=$(dirname "$0")
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
mkdir -p "$user/.cups"
echo "Default PDF" >"$user/.cups/lpoptions"

seen=$(env HOME="$user" XDG_CONFIG_HOME="$user/.config" CUPS_SERVER=/run/cups/cups.sock \
  LPDEST=PDF PRINTER=PDF LANG=C LC_ALL=C QT_SCALE_FACTOR=2 \
  bash "$here/xvfb-session.sh" bash -c 'env; echo "default printer: $(LC_ALL=C lpstat -d 2>&1)"')
fail=0
value() { sed -n "s/^$1=//p" <<<"$seen"; }
home=$(value HOME)
root=$(dirname "$home")
[[ -n $home && $home != "$user" ]] || { echo "the session's home is $home"; fail=1; }
for folder in XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR TMPDIR CUPS_SERVERROOT; do
  [[ $(dirname "$(value "$folder")") == "$root" ]] || { echo "$folder is $(value "$folder"), not in $root"; fail=1; }
done
[[ $(value CUPS_SERVER) == "$root/"* ]] || { echo "CUPS_SERVER is $(value CUPS_SERVER)"; fail=1; }
for name in LPDEST PRINTER LC_ALL QT_SCALE_FACTOR; do
  grep -q "^$name=" <<<"$seen" && { echo "$name reached the session: $(value "$name")"; fail=1; }
done
[[ $(value LANG) == C.UTF-8 ]] || { echo "LANG is $(value LANG)"; fail=1; }
if grep -q "^default printer: .*PDF" <<<"$seen"; then
  echo "the user's default printer reached the session: $(grep '^default printer' <<<"$seen")"; fail=1
fi
[[ ! -e $root ]] || { echo "$root outlived the session"; fail=1; }

# A shell in its surroundings, killed before its own cleanup could run.
killed=$user/killed
exec {said}< <(exec bash -c 'source "$1/../support/own-surroundings.sh"; own_surroundings "$2"; echo ready; exec sleep 600' \
  _ "$here" "$killed")
shell=$!
read -r -t 30 -u "$said" ready || true
[[ $ready == ready && -d $killed/home ]] || { echo "the shell did not make its surroundings"; fail=1; }
kill -KILL "$shell"
for _ in $(seq 100); do
  [[ -e $killed ]] || break
  sleep 0.1
done
[[ ! -e $killed ]] || { echo "$killed outlived its killed shell"; fail=1; }
exit $fail
