#!/usr/bin/env bash
# The printing suites again, on a machine set up as a user's: the machine's
# own CUPS scheduler running with a default queue (lpadmin -d), and a default
# printer in the user's ~/.cups/lpoptions, in the machine's lpoptions and in
# LPDEST and PRINTER, none of which the suites' private servers have. The
# user is one of this script's own, with a scratch home, so that the real
# user's settings stay untouched. The
# suites must pass as they do on a bare machine, since each test process runs
# in surroundings of its own. Afterwards the scheduler is stopped and every
# file it and this script made is removed again, so the machine is as it was.
#
#   test-printing-beside-system-cups.sh [BUILD-DIR]    (default build)
#
# Needs root and the packages of scripts/setup.sh --tests, and a machine on
# which no scheduler of its own runs yet and no user default is set: this
# script refuses to touch a CUPS set up by someone else.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
readonly queue=PDF
readonly ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
readonly kStartSeconds=30
readonly kStopSeconds=10
# The scheduler's state, which it writes on its first start and which a bare
# machine does not have.
readonly state_folders=(/etc/cups /etc/cups/ppd /etc/cups/ssl /var/cache/cups /var/spool/cups /var/log/cups)

[[ $(id -u) -eq 0 ]] || { echo "test-printing-beside-system-cups: needs root" >&2; exit 1; }
for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || { echo "test-printing-beside-system-cups: $tool is missing" >&2; exit 1; }
done
# The machine's default socket, as a client with no settings of its own asks it.
unset CUPS_SERVER CUPS_SERVERROOT LPDEST PRINTER
if [[ -S /run/cups/cups.sock ]] && [[ $(LC_ALL=C lpstat -r 2>/dev/null) == "scheduler is running" ]]; then
  echo "test-printing-beside-system-cups: a CUPS scheduler already runs here; not touching it" >&2
  exit 1
fi
[[ ! -e /etc/cups/lpoptions ]] ||
  { echo "test-printing-beside-system-cups: /etc/cups/lpoptions exists; not touching it" >&2; exit 1; }

scratch=$(mktemp -d)
for folder in "${state_folders[@]}"; do
  ls -A "$folder" 2>/dev/null >"$scratch/before-${folder//\//_}" || true
done
run_folder_existed=false
[[ -e /run/cups ]] && run_folder_existed=true
scheduler=""

tear_down() {
  local status=$?
  if [[ -n $scheduler ]]; then
    lpadmin -x "$queue" 2>/dev/null || true
    kill -TERM "$scheduler" 2>/dev/null || true
    local deadline=$((SECONDS + kStopSeconds))
    while kill -0 "$scheduler" 2>/dev/null && ((SECONDS < deadline)); do
      sleep 0.1
    done
    kill -KILL "$scheduler" 2>/dev/null || true
    wait "$scheduler" 2>/dev/null || true
  fi
  rm -f /etc/cups/lpoptions
  # Only what the scheduler added: the private servers of other runs keep
  # their files in /etc/cups beside it.
  local folder name
  for folder in "${state_folders[@]}"; do
    [[ -d $folder ]] || continue
    while read -r name; do
      grep -qxF -- "$name" "$scratch/before-${folder//\//_}" 2>/dev/null || rm -rf "${folder:?}/$name"
    done < <(ls -A "$folder" | grep -v '^cups-pdf-quelmar-test-')
  done
  $run_folder_existed || rm -rf /run/cups
  rm -rf "$scratch"
  exit "$status"
}
trap tear_down EXIT

echo "test-printing-beside-system-cups: the machine's scheduler, its default queue $queue, the user's default $queue"
cupsd -f </dev/null >"$scratch/cupsd.out" 2>&1 &
scheduler=$!
deadline=$((SECONDS + kStartSeconds))
until [[ $(LC_ALL=C lpstat -r 2>/dev/null) == "scheduler is running" ]]; do
  if ((SECONDS >= deadline)) || ! kill -0 "$scheduler" 2>/dev/null; then
    echo "test-printing-beside-system-cups: the scheduler did not start: $(cat "$scratch/cupsd.out")" >&2
    exit 1
  fi
  sleep 0.1
done
lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd"
lpadmin -d "$queue"
echo "Default $queue" >/etc/cups/lpoptions
export HOME=$scratch/home
mkdir -p "$HOME/.cups"
echo "Default $queue" >"$HOME/.cups/lpoptions"
[[ $(LC_ALL=C lpstat -d) == "system default destination: $queue" ]] ||
  { echo "test-printing-beside-system-cups: the machine's default is not $queue: $(LC_ALL=C lpstat -d)" >&2; exit 1; }
export LPDEST=$queue PRINTER=$queue

# The suites as scripts/test.sh runs them, the printing ones only: the
# printing and queue suite, the command line's, the faults', the printing
# dialogs under real input, and the desktop checks.
export QT_QPA_PLATFORM=offscreen EGL_PLATFORM=surfaceless
status=0
for suite in test_print test_command_line test_faults; do
  echo "test-printing-beside-system-cups: $suite"
  timeout 900 "$build/tests/$suite" --gtest_brief=1 || status=1
done
ctest --test-dir "$build" -R '^(real_printing\.|desktop\.)' --output-on-failure -j 4 --timeout 600 || status=1
exit "$status"
