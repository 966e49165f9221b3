#!/usr/bin/env bash
# A private CUPS server for tests: its own cupsd, listening only on a socket
# inside one directory that also holds everything it writes (configuration,
# spool, logs, the printed PDF files), and one PDF printer (cups-pdf) as its
# default queue; or that queue and no default (KIND plain), or no queue at
# all (KIND none).
#
#   cups-test-server.sh start DIR [QUEUE [OWNER [KIND]]]   prints CUPS_SERVER=DIR/cups.sock
#   cups-test-server.sh stop DIR
#
# The server does not outlive its owner, the process that started this
# script unless another one is named: a watcher stops it once the owner is
# gone, even when the owner was killed (a test stopped on its timeout) and
# never said stop. A shell caller whose command substitution runs this
# script names itself, since the subshell in between ends at once.
#
# The socket is the server's own: unlike a loopback port, found free and
# bound a moment later, no other server or client can take it in between,
# however many servers start at once.
#
# The cups-pdf backend reads its settings from /etc/cups only; an instance of
# its own, cups-pdf-<instance>.conf, points its output at DIR/pdf and is
# removed again by stop. Needs root (the backend runs as root only). Exit
# status 77 means the server cannot run here: not root, or cupsd, the
# backend or its driver missing, or cupsd would not start.
set -euo pipefail

readonly kCannotRun=77
readonly kStartSeconds=30
# sockaddr_un holds 108 bytes, the final NUL included.
readonly kMaxSocketPath=107
readonly kStopSeconds=10
readonly kWatchSeconds=0.5

usage() {
  echo "usage: $0 start DIR [QUEUE [OWNER [default|plain|none]]] | stop DIR" >&2
  exit 2
}

cannot_run() {
  echo "cups-test-server: $*" >&2
  exit "$kCannotRun"
}

write_configuration() {
  local dir=$1 socket=$2 instance=$3
  mkdir -p "$dir/spool" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/pdf" "$dir/cups-pdf-spool"
  # Filters run as lp and must reach the spool through the directory.
  chmod 0755 "$dir"
  chmod 0777 "$dir/pdf" "$dir/cups-pdf-spool"
  cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root
Sandboxing Relaxed
EOF
  cat >"$dir/cupsd.conf" <<EOF
Listen $socket
LogLevel warn
WebInterface No
Browsing Off
BrowseLocalProtocols none
DefaultAuthType None
JobRetryLimit 0
MaxJobs 0
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow from 127.0.0.1
</Location>
<Location /admin>
  Order allow,deny
  Allow from 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  cat >"/etc/cups/cups-pdf-$instance.conf" <<EOF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/cups-pdf-spool
Log $dir/log
Grp root
UserUMask 0000
LogType 3
EOF
  echo "$instance" >"$dir/cups-pdf-instance"
}

# cupsd listens some time after it was started, later still on a busy
# machine. lpstat -r exits with 0 whether or not it reached a scheduler; only
# what it prints tells.
wait_until_answering() {
  local server=$1 pid=$2
  local deadline=$((SECONDS + kStartSeconds))
  while ((SECONDS < deadline)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      return 1
    fi
    if [[ $(CUPS_SERVER=$server LC_ALL=C lpstat -r 2>/dev/null) == "scheduler is running" ]]; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Whether process $1 still runs. A killed process that nobody reaps stays
# behind as a zombie, which kill -0 still finds.
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [[ ${stat%% *} != Z ]]
}

# Ends process $1: asked first, then made to.
end_process() {
  local pid=$1
  if kill -TERM "$pid" 2>/dev/null; then
    local deadline=$((SECONDS + kStopSeconds))
    while running "$pid" && ((SECONDS < deadline)); do
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
}

# Ends cupsd $2 and removes its instance $3 of the backend's settings once
# the owner $1 is gone; ends by itself when cupsd was stopped. It keeps what
# it needs itself: the server's folder may go with the owner's scratch
# folders before the watcher sees the owner gone.
watch() {
  local owner=$1 pid=$2 instance=$3
  while running "$owner" && running "$pid"; do
    sleep "$kWatchSeconds"
  done
  running "$pid" && end_process "$pid"
  rm -f "/etc/cups/cups-pdf-$instance.conf"
}

start() {
  local dir=$1 queue=${2:-QuelmarPDF} owner=${3:-$PPID} kind=${4:-default}
  case $kind in default | plain | none) ;; *) usage ;; esac
  [[ $(id -u) -eq 0 ]] || cannot_run "needs root: the cups-pdf backend runs only as root"
  command -v cupsd >/dev/null || cannot_run "cupsd is not installed (package cups)"
  command -v lpadmin >/dev/null || cannot_run "lpadmin is not installed (package cups-client)"
  [[ -x /usr/lib/cups/backend/cups-pdf ]] || cannot_run "the cups-pdf backend is not installed (package printer-driver-cups-pdf)"
  local ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  [[ -r $ppd ]] || cannot_run "the cups-pdf driver $ppd is missing"
  [[ -d /etc/cups && -w /etc/cups ]] || cannot_run "/etc/cups is not writable for the backend's settings"

  mkdir -p "$dir"
  dir=$(cd "$dir" && pwd)
  local socket="$dir/cups.sock"
  ((${#socket} <= kMaxSocketPath)) || cannot_run "the socket path $socket is longer than $kMaxSocketPath bytes"
  local instance="quelmar-test-$$-$RANDOM"
  write_configuration "$dir" "$socket" "$instance"

  cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
  local pid=$!
  echo "$pid" >"$dir/cupsd.pid"
  local server=$socket
  # Started from a subshell that ends at once, so that it is no descendant
  # of the owner's even while this script runs, and ending the owner's
  # process tree leaves it to do its work; with nothing of the caller's open,
  # which would wait for it to close.
  (setsid bash "$0" watch "$owner" "$pid" "$instance" </dev/null >/dev/null 2>&1 &)
  if ! wait_until_answering "$server" "$pid"; then
    stop "$dir"
    cannot_run "cupsd did not start: $(tail -n 5 "$dir/log/error_log" "$dir/log/cupsd.out" 2>/dev/null | tr '\n' ' ')"
  fi
  : >"$dir/log/lpadmin.out"
  if [[ $kind != none ]] &&
    { ! CUPS_SERVER=$server lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" >>"$dir/log/lpadmin.out" 2>&1 ||
      { [[ $kind == default ]] && ! CUPS_SERVER=$server lpadmin -d "$queue" >>"$dir/log/lpadmin.out" 2>&1; }; }; then
    stop "$dir"
    cannot_run "the queue could not be made: $(cat "$dir/log/lpadmin.out")"
  fi
  echo "CUPS_SERVER=$server"
}

stop() {
  local dir=$1
  if [[ -f $dir/cupsd.pid ]]; then
    local pid
    pid=$(cat "$dir/cupsd.pid")
    end_process "$pid"
    rm -f "$dir/cupsd.pid"
  fi
  if [[ -f $dir/cups-pdf-instance ]]; then
    rm -f "/etc/cups/cups-pdf-$(cat "$dir/cups-pdf-instance").conf"
    rm -f "$dir/cups-pdf-instance"
  fi
}

[[ $# -ge 2 ]] || usage
case $1 in
  start) start "$2" "${3:-}" "${4:-}" "${5:-}" ;;
  stop) stop "$2" ;;
  watch) [[ $# -eq 4 ]] || usage; watch "$2" "$3" "$4" ;;
  *) usage ;;
esac
