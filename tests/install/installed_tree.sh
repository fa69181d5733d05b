#!/usr/bin/env bash
# The game as `cmake --install` lays it out, moved away from where it was installed, played
# from there: the game finds PLAY and the animations relative to itself. LAYOUT is the build's:
# plain (the game in bin/, the licence and the news beside the README, every link of the
# installed documents leading somewhere) or debian (the game in games/, the licence and the
# news left to debhelper).
#   installed_tree.sh BUILD_DIR ROAD_SCRIPT LAYOUT LINKS_PY
set -euo pipefail
build=$1
road=$2
layout=$3
links=$4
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

cmake --install "$build" --prefix "$work/installed" >/dev/null
# The manual page names the places where they were installed; the package's own files stay out.
page=$(zcat "$work/installed/share/man/man6/jorkki.6.gz")
grep -qF ".I $work/installed/libexec/jorkki/PLAY" <<<"$page" || fail "the manual page names no installed PLAY"
grep -Eq '^\.TH JORKKI 6 "[0-9]{4}-[0-9]{2}-[0-9]{2}"' <<<"$page" || fail "the manual page's .TH has no date"
if [ "$layout" = debian ]; then
  game=games/jorkki
  others=(bin share/doc/jorkki/LICENSE share/doc/jorkki/NEWS.md)
  own=()
else
  game=bin/jorkki
  others=(games)
  own=(share/doc/jorkki/LICENSE share/doc/jorkki/NEWS.md)
fi
grep -qF ".I $work/installed/$game" <<<"$page" || fail "the manual page names no $game"
for file in "${others[@]}" share/doc/jorkki/copyright share/doc/jorkki/changelog.gz share/lintian; do
  [ ! -e "$work/installed/$file" ] || fail "the $layout layout has $file"
done
mv "$work/installed" "$work/moved"
tree=$work/moved
for file in "$game" libexec/jorkki/PLAY libexec/jorkki/jorkki-window share/jorkki/anima1.anm share/jorkki/anima2.anm \
  share/jorkki/ANIMA3.ANM share/doc/jorkki/FONTS-LICENSE.txt "${own[@]}" share/doc/jorkki/README.md \
  share/doc/jorkki/docs/packaging.md share/man/man6/jorkki.6.gz \
  share/applications/jorkki.desktop share/applications/jorkki-plain.desktop \
  share/icons/hicolor/scalable/apps/jorkki.svg \
  share/icons/hicolor/48x48/apps/jorkki.png; do
  [ -f "$tree/$file" ] || fail "not installed: $file"
done
# Every link of the installed documents leads to an installed file (the package's are checked
# with its copyright and changelog.gz, which debhelper adds).
if [ "$layout" = plain ]; then
  python3 "$links" "$tree/share/doc/jorkki" || fail "broken links in the installed documents (above)"
fi

"$tree/$game" --version | grep -q '^jorkki [0-9]' || fail "--version"
"$tree/$game" --help | grep -q '^Usage: jorkki' || fail "--help"
status=0
"$tree/$game" --no-such-option 2>"$work/error" </dev/null || status=$?
[ "$status" = 2 ] || fail "an unknown option ends with $status"
grep -q "unknown option '--no-such-option'" "$work/error" || fail "the unknown option's message"

# The window program is found where it was installed; with no display to open it on, it
# says so.
status=0
DISPLAY= SDL_VIDEODRIVER=x11 "$tree/$game" --window 2>"$work/error" </dev/null || status=$?
[ "$status" = 2 ] || fail "--window with no display ends with $status"
grep -q "cannot open a window" "$work/error" || fail "the window's message: $(cat "$work/error")"

# The installed player on its own, in the installed animations' directory.
(cd "$tree/share/jorkki" && "$tree/libexec/jorkki/PLAY" --check ANIMA3.ANM) | grep -q plays ||
  fail "PLAY --check"

# Line by line from a script: the road ends in the farewell with status 0.
status=0
"$tree/$game" --plain <"$road" >"$work/transcript" || status=$?
[ "$status" = 0 ] || fail "the scripted road ends with $status"
grep -q '^GAME OVER !$' "$work/transcript" || fail "no game over in the transcript"
grep -q '^?2$' "$work/transcript" || fail "no answer to the game-over question"

# The menu entry for a screen reader plays line by line in a terminal, the installed game found
# on the PATH as a desktop finds it.
entry=$tree/share/applications/jorkki-plain.desktop
grep -qx 'Terminal=true' "$entry" || fail "the screen reader's menu entry opens no terminal"
command=$(sed -n 's/^Exec=//p' "$entry")
PATH="$tree/$(dirname "$game"):$PATH" sh -c "$command" <"$road" >"$work/from-menu" 2>&1 ||
  fail "the screen reader's menu entry ($command) ends with $?"
grep -q '^GAME OVER !$' "$work/from-menu" || fail "the screen reader's menu entry does not play line by line"
echo "installed tree: ok"
