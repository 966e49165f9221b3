#!/usr/bin/env bash
# Builds the .deb and checks it as Debian and a desktop user would: lintian
# with no error or warning; then installs it with apt on this machine, checks
# the desktop entry, the AppStream metadata and the manual page it installed,
# runs the installed program (--version, and a page printed with /pt on a
# private CUPS queue under the offscreen platform), and purges it again,
# leaving nothing behind under /usr. Needs root (apt, and the CUPS backend).
#   package-check.sh [BUILD-DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
[[ $(id -u) -eq 0 ]] || { echo "package-check: needs root (apt-get install)" >&2; exit 1; }

cmake --build "$build"
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(Quelmar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=$(cd "$build" && pwd)/quelmar_${version}_amd64.deb
[[ -f $deb ]] || { echo "package-check: cpack made no $deb" >&2; exit 1; }

echo "package-check: lintian"
lintian --fail-on error,warning "$deb"

scratch=$(mktemp -d)
queue_dir=$scratch/cups
cleanup() {
  bash "$root/scripts/cups-test-server.sh" stop "$queue_dir" 2>/dev/null || true
  if dpkg-query -W -f='${Status}' quelmar 2>/dev/null | grep -q "install ok installed"; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq quelmar >/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

packages_before=$scratch/packages-before
files_before=$scratch/usr-before
dpkg-query -W -f='${Package}\n' | sort >"$packages_before"
find /usr | sort >"$files_before"

echo "package-check: apt-get install $deb"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log"; exit 1; }

echo "package-check: what the package installed"
desktop-file-validate /usr/share/applications/quelmar.desktop
metainfo=(/usr/share/metainfo/*quelmar*.metainfo.xml)
appstreamcli validate --pedantic --no-net "${metainfo[@]}"
for size in 16 32 48 64 128 256; do
  [[ -f /usr/share/icons/hicolor/${size}x${size}/apps/quelmar.png ]] ||
    { echo "package-check: no ${size}x${size} icon" >&2; exit 1; }
done
[[ -f /usr/share/icons/hicolor/scalable/apps/quelmar.svg ]] ||
  { echo "package-check: no scalable icon" >&2; exit 1; }
[[ $(man -w quelmar) == /usr/share/man/man1/quelmar.1.gz ]]
MANWIDTH=80 man --warnings quelmar 2>&1 >/dev/null | { ! grep .; }
zcat /usr/share/doc/quelmar/changelog.gz | grep -q "^quelmar ($version)"
grep -q "^License: MIT" /usr/share/doc/quelmar/copyright

echo "package-check: the installed program"
said=$(/usr/bin/quelmar --version)
[[ $said == "quelmar $version" ]] || { echo "--version said: $said" >&2; exit 1; }

server=$(bash scripts/cups-test-server.sh start "$queue_dir" QuelmarPDF $$)
document=$scratch/picture.qlm
: >"$document"
env "$server" QT_QPA_PLATFORM=offscreen EGL_PLATFORM=surfaceless \
  XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch" \
  timeout 60 /usr/bin/quelmar /pt "$document" QuelmarPDF
printed=""
for _ in $(seq 300); do
  printed=$(find "$queue_dir/pdf" -name '*.pdf' -size +0 | head -n 1)
  [[ -n $printed ]] && break
  sleep 0.1
done
[[ -n $printed && $(head -c 5 "$printed") == "%PDF-" ]] ||
  { echo "package-check: the queue printed no PDF" >&2; exit 1; }
echo "package-check: printed $(basename "$printed")"

echo "package-check: apt-get purge"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq quelmar >/dev/null
# Whatever the install pulled in goes again too.
pulled_in=$(comm -13 "$packages_before" <(dpkg-query -W -f='${Package}\n' | sort))
if [[ -n $pulled_in ]]; then
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $pulled_in >/dev/null
fi
left=$(comm -13 "$files_before" <(find /usr | sort))
if [[ -n $left ]]; then
  echo "package-check: left behind under /usr:" >&2
  echo "$left" >&2
  exit 1
fi
echo "package-check: passed"
