# A fresh Debian 12 root for the by-hand checks of the package, sourced by each of them: a
# minimal bookworm laid out by debootstrap from MIRROR (by default the mirror this machine's apt
# is set up to use), with its
# updates and security suites as an installed Debian 12 has them, /proc and the
# pseudo-terminals mounted, in `root`; it is unmounted and removed at the end. The packages
# debootstrap and apt fetch are kept in JORKKI_ROOT_CACHE (default ~/.cache/jorkki-debian-root),
# so a second run fetches only what is new. Needs root and debootstrap.
# The first address this machine's apt sources give for `suite`, in either of apt's formats.
apt_source() {
  local suite=$1
  {
    awk -v suite="$suite" '
      /^[Uu][Rr][Ii][Ss]:/ { uri = $2 }
      /^[Ss]uites:/ { for (i = 2; i <= NF; i++) if ($i == suite) wanted = 1 }
      /^[[:space:]]*$/ { if (wanted && uri) print uri; wanted = 0; uri = "" }
      END { if (wanted && uri) print uri }' /etc/apt/sources.list.d/*.sources 2>/dev/null
    sed -E 's/\[[^]]*\]//' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk -v suite="$suite" '$1 == "deb" && $3 == suite { print $2 }'
  } | head -n 1
}
mirror=${mirror:-$(apt_source bookworm)}
security=${security:-$(apt_source bookworm-security)}
cache=${JORKKI_ROOT_CACHE:-$HOME/.cache/jorkki-debian-root}
root=$(mktemp -d)
mounted=()
remove_root() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
  done
  # Only the root's own files: nothing of a mount that failed to go away.
  rm -rf --one-file-system "$root"
}
trap remove_root EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
[ -n "$mirror" ] && [ -n "$security" ] ||
  fail "this machine's apt sources name no Debian 12 mirror and security mirror: give them (MIRROR)"
mount_in_root() {
  mkdir -p "$root/$1"
  mount "${@:2}" "$root/$1"
  mounted+=("$root/$1")
}

mkdir -p "$cache/debootstrap" "$cache/apt"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" bookworm "$root" "$mirror" \
  >"$root.log" 2>&1 || fail "debootstrap: $(tail -3 "$root.log")"
rm -f "$root.log"
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
SOURCES
mount_in_root proc -t proc proc
mount_in_root dev/pts -t devpts devpts -o newinstance,ptmxmode=0666,mode=0620
ln -sf pts/ptmx "$root/dev/ptmx"
mount_in_root dev/shm -t tmpfs tmpfs
mount_in_root var/cache/apt/archives --bind "$cache/apt"
