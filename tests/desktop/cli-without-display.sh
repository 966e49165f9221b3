#!/usr/bin/env bash
# Without a display the program says so plainly and ends; --help and
# --version still answer; an unknown switch ends with status 2.
#   cli-without-display.sh QUELMAR
set -uo pipefail
quelmar=$1
surroundings=$(mktemp -d)
trap 'rm -rf "$surroundings"' EXIT
# shellcheck source=../support/own-surroundings.sh
source "$(dirname "$0")/../support/own-surroundings.sh"
own_surroundings "$surroundings"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail=0

output=$("$quelmar" 2>&1); status=$?
if [[ $status -ne 1 || "$output" != *"no display to show the window on"* || "$output" != *"xvfb-run"* ]]; then
  echo "without a display: status $status, said: $output"; fail=1
fi
output=$("$quelmar" --version 2>&1); status=$?
if [[ $status -ne 0 || "$output" != "quelmar 1.0.0.1" ]]; then
  echo "--version: status $status, said: $output"; fail=1
fi
output=$("$quelmar" --help 2>&1); status=$?
if [[ $status -ne 0 || "$output" != *"Usage: quelmar"* ]]; then
  echo "--help: status $status, said: $output"; fail=1
fi
output=$("$quelmar" --frobnicate 2>&1); status=$?
if [[ $status -ne 2 || "$output" != *"unknown option '--frobnicate'"* ]]; then
  echo "--frobnicate: status $status, said: $output"; fail=1
fi
exit $fail
