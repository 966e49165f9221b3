# Sourced by the shell-run checks and X sessions: the surroundings of the
# program and tools they start, as tests/support/OwnSurroundings.cpp makes
# them for the test programs. A home, XDG folders and CUPS client settings of
# their own inside ROOT, no printer of the machine's (CUPS asks a socket that
# does not exist), no bus of the user's or the machine's, a fixed language.
# The caller removes ROOT when it ends.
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
  mkdir -p "$root"/{home,config,data,cache,state,runtime,cups-client,no-print-server}
  chmod 700 "$root"/{home,config,data,cache,state,runtime,cups-client,no-print-server}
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
}
