#!/usr/bin/env bash
# The Debian packages dpkg-buildpackage made (the source package and the .deb, as its .changes
# file names them), checked by lintian with --pedantic (any error or warning fails) and for
# what lintian cannot know: the game in /usr/games, a dated manual page naming the installed
# paths, a changelog for the package's own version, programs with no .comment section, and
# every link of the installed documents leading to an installed file.
#   package_check.sh PACKAGE.changes
set -euo pipefail
changes=$(realpath "$1")
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work TMPDIR=$work
fail() {
  echo "FAIL: $*"
  exit 1
}

status=0
lintian --pedantic --fail-on error,warning "$changes" >"$work/lintian" 2>&1 || status=$?
grep -v 'root privileges' "$work/lintian" || true
[ "$status" = 0 ] || fail "lintian reports errors or warnings (above)"

deb=$(dirname "$changes")/$(sed -n 's/^ [0-9a-f]\{64\} [0-9]* \(jorkki_[^ ]*\.deb\)$/\1/p' "$changes")
[ -f "$deb" ] || fail "$changes names no jorkki .deb"
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
grep -qx './usr/games/jorkki' "$work/contents" || fail "the game is not in /usr/games"
if grep -q '^\./usr/bin/' "$work/contents"; then fail "the package has a /usr/bin"; fi

dpkg-deb -x "$deb" "$work/root"
page=$(zcat "$work/root/usr/share/man/man6/jorkki.6.gz")
grep -Eq '^\.TH JORKKI 6 "[0-9]{4}-[0-9]{2}-[0-9]{2}"' <<<"$page" || fail "the manual page's .TH has no date"
grep -q '^\.I /usr/games/jorkki$' <<<"$page" || fail "the manual page does not name /usr/games/jorkki"
if grep -q 'PREFIX' <<<"$page"; then fail "the manual page names PREFIX"; fi
# It reads without a warning in a UTF-8 locale and in the POSIX one, which has no block glyph.
for locale in C.UTF-8 C; do
  warnings=$(LC_ALL=$locale MANWIDTH=80 man -l "$work/root/usr/share/man/man6/jorkki.6.gz" 2>&1 >/dev/null) ||
    fail "man could not show the manual page in LC_ALL=$locale: $warnings"
  [ -z "$warnings" ] || fail "the manual page in LC_ALL=$locale: $warnings"
done

version=$(dpkg-deb -f "$deb" Version)
zcat "$work/root/usr/share/doc/jorkki/changelog.Debian.gz" | head -1 | grep -qF "jorkki ($version)" ||
  fail "changelog.Debian.gz does not start with $version"
for program in usr/games/jorkki usr/libexec/jorkki/PLAY usr/libexec/jorkki/jorkki-window; do
  if readelf -S "$work/root/$program" | grep -q '\.comment'; then fail "$program keeps a .comment section"; fi
done
python3 "$top/tests/docs/links.py" "$work/root/usr/share/doc/jorkki" ||
  fail "broken links in the installed documents (above)"
echo "package: ok ($(basename "$deb"), its source package)"
