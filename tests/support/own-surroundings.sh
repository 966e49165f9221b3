# Sourced by the shell-run checks and X sessions: the surroundings of the
# program and tools they start, as tests/support/OwnSurroundings.cpp makes
# them for the test programs. A home, XDG folders, CUPS client settings and a
# temporary folder of their own inside ROOT, no printer of the machine's
# (CUPS asks a socket that does not exist), no bus of the user's or the
# machine's, a fixed language. The caller removes ROOT when it ends; should
# it be killed first, a watcher outside its process tree removes ROOT once
# the caller (this shell) is gone.
#   own_surroundings ROOT
own_surroundings() {
  local root=$1 name
  for name in $(compgen -e); do
    case $name in
      QT_QPA_PLATFORM) ;;
      CUPS_* | LC_* | XDG_* | QT_* | LPDEST | PRINTER | IPP_PORT | LANGUAGE | DESKTOP_SESSION | \
        KDE_FULL_SESSION | GNOME_DESKTOP_SESSION_ID | KDEHOME | GTK_MODULES | GTK_THEME)
        unset "$name"
        ;;
    esac
  done
  mkdir -p "$root"/{home,config,data,cache,state,runtime,cups-client,no-print-server,tmp}
  chmod 700 "$root"/{home,config,data,cache,state,runtime,cups-client,no-print-server}
  # Everyone's, as /tmp is: a print server's filters and another user's
  # cases reach their folders in it, and nothing else of ROOT.
  chmod 711 "$root"
  chmod 1777 "$root/tmp"
  export TMPDIR=$root/tmp
  export HOME=$root/home
  export XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data XDG_CACHE_HOME=$root/cache
  export XDG_STATE_HOME=$root/state XDG_RUNTIME_DIR=$root/runtime
  export XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS=/usr/local/share:/usr/share
  # Without CUPS_SERVER CUPS would ask the machine's scheduler on its default
  # socket; client.conf and lpoptions are read from the two empty folders.
  export CUPS_SERVERROOT=$root/cups-client CUPS_SERVER=$root/no-print-server/cups.sock
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$root/no-session-bus
  export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$root/no-system-bus
  export LANG=C.UTF-8
  # Started from a subshell that ends at once, the watcher is no child of
  # this shell, so ending this shell's process tree leaves it to do its work.
  # A killed shell that nobody reaps stays as a zombie, which is gone too.
  (setsid bash -c '
    while stat=$(cat "/proc/$2/stat" 2>/dev/null) && stat=${stat##*) } && [[ ${stat%% *} != Z ]]; do
      sleep 0.5
    done
    rm -rf "$1"' own-surroundings-watcher "$root" "$$" </dev/null >/dev/null 2>&1 &)
}
