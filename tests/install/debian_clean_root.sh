#!/usr/bin/env bash
# The Debian package installed on a fresh Debian 12 root, as a new player's machine would have
# it: debootstrap lays out a minimal bookworm, apt installs the package with the dependencies
# it declares, and the installed game plays a road line by line and its PLAY checks an
# animation. Needs root, debootstrap and Debian's package archive; it takes a minute or two.
#   debian_clean_root.sh PACKAGE.deb ROAD_SCRIPT [MIRROR]
set -euo pipefail
deb=$(realpath "$1")
road=$(realpath "$2")
mirror=${3:-http://deb.debian.org/debian}
root=$(mktemp -d)
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  fail "debootstrap: $(tail -3 "$root.log")"
rm -f "$root.log"
cp "$deb" "$root/tmp/jorkki.deb"
cp "$road" "$root/tmp/road.txt"
mount -t proc proc "$root/proc"
chroot "$root" sh -c 'apt-get update -qq && apt-get install -y -qq /tmp/jorkki.deb' >"$root/apt.log" 2>&1 ||
  fail "the package does not install with its dependencies: $(tail -5 "$root/apt.log")"
chroot "$root" jorkki --version | grep -q '^jorkki [0-9]' || fail "--version"
chroot "$root" sh -c 'cd /usr/share/jorkki && /usr/libexec/jorkki/PLAY --check ANIMA3.ANM' >/dev/null ||
  fail "PLAY --check"
chroot "$root" sh -c 'jorkki --plain < /tmp/road.txt' >"$root/transcript" || fail "the road"
grep -q 'GAME OVER' "$root/transcript" || fail "the transcript: $(head -20 "$root/transcript")"
[ -f "$root/usr/share/applications/jorkki.desktop" ] || fail "no menu entry"
for program in /usr/bin/jorkki /usr/libexec/jorkki/PLAY /usr/libexec/jorkki/jorkki-window; do
  if chroot "$root" ldd "$program" | grep -q 'not found'; then
    fail "$program lacks a library: $(chroot "$root" ldd "$program" | grep 'not found')"
  fi
done
echo "ok: $(basename "$deb") installs and plays on a fresh Debian 12"
