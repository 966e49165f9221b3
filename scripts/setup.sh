#!/usr/bin/env bash
# Installs the Debian packages that building (and, with --tests, testing)
# Quelmar needs, only those that are missing. Runs apt-get as root, or
# through sudo when it is there.
set -euo pipefail

build_packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libgl-dev libegl-dev libglu1-mesa-dev libegl-mesa0 libgl1-mesa-dri libx11-dev libcups2-dev
  llvm clang
  fonts-dejavu-core
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-xserver-utils x11-utils openbox
  weston qt6-wayland
  icewm fluxbox xfwm4 wmctrl
  gdb
  poppler-utils imagemagick
  cups cups-client cups-bsd printer-driver-cups-pdf
  lintian desktop-file-utils appstream man-db groff-base
  clang-format clang-tidy
  dbus-daemon at-spi2-core python3-pyatspi
)

wanted=("${build_packages[@]}")
if [[ "${1:-}" == "--tests" ]]; then
  wanted+=("${test_packages[@]}")
fi

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then
    as_root=(sudo)
  else
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
fi
echo "setup: installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
