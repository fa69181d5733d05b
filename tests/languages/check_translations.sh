#!/bin/sh
# The translations as the build checks them.
#   check_translations.sh statistics SOURCE_DIR
#       msgfmt --check --statistics says of every po/*.po that all is translated, none fuzzy
#   check_translations.sh generator CATALOG_GENERATOR FIXTURES_DIR
#       a complete translation becomes a table, the page's words and the story's texts; a
#       faulty one fails, naming each fault; the story's texts (what its version is a digest
#       of) change with a word of the game's, not with one of the page's
#   check_translations.sh unmarked SOURCE_DIR NOT_MESSAGES
#       every literal with a letter in shell/ and scenes/ is a message of the template, or
#       one of the few a player never reads (NOT_MESSAGES): an unmarked text would stay
#       Finnish in every translation
set -u
# Letters are characters, not bytes (the Ä of a pattern is two of them in the POSIX locale),
# and msgfmt's statistics are read in English: whatever the caller's locale, this one.
export LC_ALL=C.UTF-8
unset LANGUAGE
fail() { echo "FAIL: $*" >&2; exit 1; }

case "$1" in
  statistics)
    found=0
    for po in "$2"/po/*.po; do
      found=1
      report=$(msgfmt --check --statistics --output-file=/dev/null "$po" 2>&1) || fail "$po: $report"
      echo "$po: $report"
      echo "$report" | grep -Eq '^[0-9]+ translated messages\.$' || fail "$po is not wholly translated"
    done
    [ "$found" = 1 ] || fail "no translation in po/"
    ;;
  generator)
    generator=$2
    fixtures=$3
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    "$generator" tables "$scratch/ok.cpp" "$fixtures/template.pot" en "$fixtures/complete.po" \
      2>"$scratch/ok.err" || fail "a complete translation was refused: $(cat "$scratch/ok.err")"
    grep -q '"YOU ARE ON THE \\"BEACH\\"."' "$scratch/ok.cpp" || fail "a quote in a translation is lost"
    grep -q '{"animation", "alku", "intro"}' "$scratch/ok.cpp" || fail "a context is lost"
    grep -q '"A LONG TEXT"' "$scratch/ok.cpp" || fail "a string over two lines is not joined"
    grep -q 'CHOICE?""? ' "$scratch/ok.cpp" || fail "?? is not kept apart"
    grep -q 'VANHA' "$scratch/ok.cpp" && fail "an obsolete message is in the table"
    if "$generator" tables "$scratch/bad.cpp" "$fixtures/template.pot" en "$fixtures/faulty.po" \
      2>"$scratch/bad.err"; then
      fail "a faulty translation was accepted"
    fi
    for expected in \
      'msgid "OLET RANNALLA.": "…" in the translation is not in code page 437' \
      'msgid "1 = UIMAAN": the translation is fuzzy' \
      'msgid "2 = HOTELLIIN": the translation is empty' \
      'msgid "MIKÄ ON VALINTASI? ": no translation' \
      'msgctxt "animation" msgid "alku": no translation' \
      'msgid "PITKÄ TEKSTI": "“" in the translation is not in code page 437'; do
      grep -qF "$expected" "$scratch/bad.err" || fail "not named: $expected
$(cat "$scratch/bad.err")"
    done
    [ -e "$scratch/bad.cpp" ] && fail "a table was written for a faulty translation"
    grep -q 'Pelaa uudelleen' "$scratch/ok.cpp" && fail "a word of the page's is in the game's table"
    grep -q '"\[Paina Enteriä\]", "\[Press Enter\]"' "$scratch/ok.cpp" ||
      fail "a message of both the game and the page is not in the game's table"

    # The page's words: its messages alone, any character the browser shows.
    "$generator" page "$scratch/page.js" "$fixtures/template.pot" en "$fixtures/complete.po" \
      2>"$scratch/page.err" || fail "the page's words were refused: $(cat "$scratch/page.err")"
    grep -qF 'export const LANGUAGES = ["fi","en"];' "$scratch/page.js" || fail "the languages: $(cat "$scratch/page.js")"
    for expected in '"Pelaa uudelleen": "Play again ▶"' '"[Paina Enteriä]": "[Press Enter]"'; do
      grep -qF "$expected" "$scratch/page.js" || fail "not among the page's words: $expected"
    done
    grep -q 'UIMAAN' "$scratch/page.js" && fail "a message of the game's alone is among the page's words"
    if "$generator" page "$scratch/bad.js" "$fixtures/template.pot" en "$fixtures/faulty.po" \
      2>"$scratch/bad-page.err"; then
      fail "a page word left untranslated was accepted"
    fi
    grep -qF 'msgid "Pelaa uudelleen": no translation' "$scratch/bad-page.err" ||
      fail "the untranslated page word is not named: $(cat "$scratch/bad-page.err")"
    grep -q 'Press Enter ▶' "$scratch/bad-page.err" && fail "the page's words were held to the PC's code page"

    # The story's texts: the same after a new word on the page, another after one in the game.
    story() {
      sed "$2" "$fixtures/complete.po" >"$scratch/changed.po"
      "$generator" story "$1" "$fixtures/template.pot" en "$scratch/changed.po" ||
        fail "the story's texts were not made ($2)"
    }
    story "$scratch/story" 's/x/x/'
    story "$scratch/page-word" 's/Play again ▶/Replay/'
    story "$scratch/game-word" 's/1 = SWIM/1 = BATHE/'
    cmp -s "$scratch/story" "$scratch/page-word" || fail "a word of the page's changes the story's texts"
    cmp -s "$scratch/story" "$scratch/game-word" && fail "a word of the game's leaves the story's texts as they were"
    grep -q 'Play again' "$scratch/story" && fail "a word of the page's is among the story's texts"
    grep -qF 'fi "" "OLET RANNALLA."' "$scratch/story" || fail "the Finnish texts are not among the story's: $(cat "$scratch/story")"
    ;;
  unmarked)
    cd "$2" || fail "no source directory $2"
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    # The story and every front end a player meets (the headless one is the tests' and tools').
    find shell scenes journal frontends app -path frontends/headless -prune -o \( -name '*.cpp' -o -name '*.h' \) \
      -print | LC_ALL=C sort |
      xgettext --files-from=- --output="$scratch/all.pot" --extract-all --language=C++ \
        --from-code=UTF-8 --no-wrap 2>"$scratch/xgettext.err" ||
      fail "xgettext: $(cat "$scratch/xgettext.err")"  # its warnings are of the empty texts
    # Sorted and compared byte by byte, whatever the locale.
    grep '^msgid "' po/jorkki.pot | LC_ALL=C sort -u >"$scratch/messages"
    grep '^msgid "' "$3" | LC_ALL=C sort -u >"$scratch/not-messages"
    grep '^msgid ".*[A-Za-zÄÖäö]' "$scratch/all.pot" | LC_ALL=C sort -u |
      LC_ALL=C comm -23 - "$scratch/messages" |
      LC_ALL=C comm -23 - "$scratch/not-messages" >"$scratch/unmarked"
    [ -s "$scratch/unmarked" ] && fail "texts not marked with N_(), so never translated:
$(cat "$scratch/unmarked")"
    ;;
  *) fail "usage: check_translations.sh statistics|generator|unmarked ..." ;;
esac
echo ok
