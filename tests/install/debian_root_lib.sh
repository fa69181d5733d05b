# A fresh Debian 12 root for the by-hand checks of the package, sourced by each of them: a
# minimal bookworm laid out by debootstrap from MIRROR (Debian's own by default), with /proc
# mounted, in `root`; it is unmounted and removed at the end. Needs root and debootstrap.
mirror=${mirror:-http://deb.debian.org/debian}
root=$(mktemp -d)
remove_root() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf "$root"
}
trap remove_root EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  fail "debootstrap: $(tail -3 "$root.log")"
rm -f "$root.log"
mount -t proc proc "$root/proc"
