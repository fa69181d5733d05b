#!/usr/bin/env bash
# The Debian package installed on a fresh Debian 12 root, as a new player's machine would have
# it: debootstrap lays out a minimal bookworm, apt installs the package with the dependencies
# it declares, and the installed game plays a road line by line and its PLAY checks an
# animation. Needs root, debootstrap and Debian's package archive; it takes a minute or two.
#   debian_clean_root.sh PACKAGE.deb ROAD_SCRIPT [MIRROR]
set -euo pipefail
deb=$(realpath "$1")
road=$(realpath "$2")
mirror=${3:-}
source "$(dirname "$0")/debian_root_lib.sh"
cp "$deb" "$root/tmp/jorkki.deb"
cp "$road" "$root/tmp/road.txt"
chroot "$root" sh -c 'apt-get update -qq && apt-get install -y -qq /tmp/jorkki.deb' >"$root/apt.log" 2>&1 ||
  fail "the package does not install with its dependencies: $(tail -5 "$root/apt.log")"
# A player's PATH (root's has no /usr/games), so that the game is found by its name as a
# player types it.
player() { chroot "$root" env PATH=/usr/local/bin:/usr/bin:/bin:/usr/games sh -c "$1"; }
player 'jorkki --version' | grep -q '^jorkki [0-9]' || fail "--version"
player 'cd /usr/share/jorkki && /usr/libexec/jorkki/PLAY --check ANIMA3.ANM' >/dev/null ||
  fail "PLAY --check"
player 'jorkki --plain < /tmp/road.txt' >"$root/transcript" || fail "the road"
grep -q 'GAME OVER' "$root/transcript" || fail "the transcript: $(head -20 "$root/transcript")"
# The game finds its window program from /usr/games; with no display it says so.
status=0
player 'DISPLAY= SDL_VIDEODRIVER=x11 jorkki --window' 2>"$root/window.log" </dev/null || status=$?
[ "$status" = 2 ] && grep -q 'cannot open a window' "$root/window.log" ||
  fail "--window without a display: status $status, $(cat "$root/window.log")"
[ -f "$root/usr/share/applications/jorkki.desktop" ] || fail "no menu entry"
entry=$root/usr/share/applications/jorkki-plain.desktop
[ -f "$entry" ] || fail "no menu entry for a screen reader"
player "$(sed -n 's/^Exec=//p' "$entry") < /tmp/road.txt" | grep -q 'GAME OVER' ||
  fail "the menu entry for a screen reader does not play line by line"
[ -f "$root/usr/share/doc/jorkki/copyright" ] || fail "no copyright file"
for program in /usr/games/jorkki /usr/libexec/jorkki/PLAY /usr/libexec/jorkki/jorkki-window; do
  if chroot "$root" ldd "$program" | grep -q 'not found'; then
    fail "$program lacks a library: $(chroot "$root" ldd "$program" | grep 'not found')"
  fi
done
echo "ok: $(basename "$deb") installs and plays on a fresh Debian 12"
