#!/usr/bin/env bash
# The Debian package as `cpack -G DEB` makes it from the build tree, checked by lintian (any
# error or warning fails) and for what lintian cannot know: the game in /usr/games, a dated
# manual page naming the installed paths, and a changelog for the package's own version.
#   package_lint.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The home and temporary directories of what runs here (a shell's history, the sound
# server's cookie and socket, caches) are the scratch directory too, and go with it.
export HOME=$work TMPDIR=$work
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
fail() {
  echo "FAIL: $*"
  exit 1
}

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(tail -5 "$work/cpack.log")"
debs=("$work"/*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "cpack made no .deb: $(tail -5 "$work/cpack.log")"

# Lintian's own checks (with --show-overrides it would count the overridden tags too).
status=0
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || status=$?
grep -v 'root privileges' "$work/lintian" || true
[ "$status" = 0 ] || fail "lintian reports errors or warnings (above)"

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
echo "package: ok ($(basename "$deb"))"
