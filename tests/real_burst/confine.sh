#!/usr/bin/env bash
# Runs a program that may write into one folder and nowhere else, whatever it
# is told to do: in a mount namespace of its own every mount is read-only but
# that folder, and /dev holds only null, zero, full, random, urandom and tty.
# Root may become USER as well (say nobody), so that what the program does is
# what an ordinary user could do; anyone else runs in a user namespace of
# their own and stays who they are.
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

# A device node is written through even on a read-only mount, and root may
# write to the disks: the program gets a /dev of its own that holds only the
# harmless nodes, kept in reach in the folder while a fresh /dev covers the
# real one.
nodes=$(mktemp -d "$folder/.dev.XXXXXX")
harmless=(null zero full random urandom tty)
for node in "${harmless[@]}"; do
  touch "$nodes/$node"
  mount --bind "/dev/$node" "$nodes/$node" || cannot_confine "cannot bind /dev/$node"
done
mount -t tmpfs -o mode=0755,nosuid,noexec,size=64k quelmar-dev /dev || cannot_confine "no /dev of our own"
for node in "${harmless[@]}"; do
  touch "/dev/$node"
  mount --bind "$nodes/$node" "/dev/$node" || cannot_confine "cannot bind /dev/$node"
  umount "$nodes/$node" || cannot_confine "cannot let go of $nodes/$node"
done
rm -r "$nodes"
mkdir /dev/pts /dev/shm
ln -s /proc/self/fd /dev/fd
ln -s /proc/self/fd/0 /dev/stdin
ln -s /proc/self/fd/1 /dev/stdout
ln -s /proc/self/fd/2 /dev/stderr

# The mounts in sight, as /proc/self/mountinfo lists them (octal escapes
# for blanks): a mount is out of sight when another lies on top of it, or
# when one of those it hangs from is.
visible_mounts() {
  awk '
    { id[NR] = $1; parent[$1] = $2; point[$1] = $5; known[$1] = 1 }
    END {
      for (i = 1; i <= NR; i++) {
        m = id[i]
        if (known[parent[m]] && point[parent[m]] == point[m]) covered[parent[m]] = 1
      }
      for (i = 1; i <= NR; i++) if (visible(id[i])) print id[i], point[id[i]]
    }
    function visible(m) { return !covered[m] && placed(m) }
    function placed(m,   p) {
      p = parent[m]
      if (!known[p]) return 1
      return point[p] == point[m] ? placed(p) : visible(p)
    }' /proc/self/mountinfo | while read -r mount_id escaped; do
    printf '%s %b\n' "$mount_id" "${escaped//\\/\\0}"
  done
}
inside_folder() { [[ $1 == "$folder" || $1 == "$folder"/* ]]; }

while read -r _ target; do
  inside_folder "$target" || mount -o remount,bind,ro "$target" 2>/dev/null || true
done < <(visible_mounts)

writable=$(visible_mounts | while read -r mount_id target; do
  inside_folder "$target" && continue
  options=$(awk -v m="$mount_id" '$1 == m { print $6 }' /proc/self/mountinfo)
  [[ $options =~ ^ro(,|$) ]] || echo "$target"
done)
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
