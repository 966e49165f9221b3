#!/usr/bin/env bash
# Runs a program that may write into one folder and nowhere else, whatever it
# is told to do: in a mount namespace of its own every mount is read-only but
# that folder. Root becomes USER as well (say nobody), so that what the
# program does is what an ordinary user could do; anyone else runs in a user
# namespace of their own and stays who they are.
#   confine.sh FOLDER USER|- PROGRAM [ARGUMENT...]
# The program keeps this process: its process id is this script's.
# Exit status 125: the program could not be confined, and did not run.
set -euo pipefail
readonly kCannotConfine=125

if [[ $# -lt 3 ]]; then
  echo "usage: $0 FOLDER USER|- PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
folder=$(cd "$1" && pwd -P)
user=$2
shift 2

cannot_confine() {
  echo "confine: $*" >&2
  exit "$kCannotConfine"
}

if [[ -z "${QUELMAR_CONFINE_INSIDE:-}" ]]; then
  export QUELMAR_CONFINE_INSIDE=1
  namespace=(unshare --mount --propagation private)
  if [[ $(id -u) -ne 0 ]]; then
    namespace+=(--map-root-user)
  fi
  exec "${namespace[@]}" -- bash "$0" "$folder" "$user" "$@" ||
    cannot_confine "no mount namespace of our own: ${namespace[*]}"
fi
unset QUELMAR_CONFINE_INSIDE

# The folder becomes a mount of its own, which stays writable.
mount --bind "$folder" "$folder" || cannot_confine "cannot bind $folder onto itself"

# Mount points as /proc/self/mountinfo writes them: octal escapes for blanks.
mount_points() {
  awk '{ print $5 }' /proc/self/mountinfo | while read -r escaped; do
    printf '%b\n' "${escaped//\\/\\0}"
  done
}
inside_folder() { [[ $1 == "$folder" || $1 == "$folder"/* ]]; }

while read -r target; do
  inside_folder "$target" || mount -o remount,bind,ro "$target" 2>/dev/null || true
done < <(mount_points | sort -u)

# Where one mount lies over another, the last one listed is the one seen.
writable=$(awk '{ options[$5] = $6 } END { for (t in options) if (options[t] !~ /^ro(,|$)/) print t }' \
  /proc/self/mountinfo | while read -r escaped; do printf '%b\n' "${escaped//\\/\\0}"; done |
  while read -r target; do inside_folder "$target" || echo "$target"; done)
if [[ -n "$writable" ]]; then
  cannot_confine "still writable: $(tr '\n' ' ' <<<"$writable")"
fi

# The working folder, looked up again: the one inherited lies on the mount
# beneath the new one, which is read-only now.
cd "$PWD" 2>/dev/null || cd "$folder"

if [[ "$user" != "-" ]]; then
  group=$(id -g "$user") || cannot_confine "no user $user"
  exec setpriv --reuid="$user" --regid="$group" --clear-groups --no-new-privs -- "$@"
fi
exec "$@"
