#!/usr/bin/env bash
# The real jorkki in a real terminal (tmux, on a server of its own), driven as a player would:
#   jorkki_in_tmux.sh SCENARIO JORKKI_BINARY [TRANSLATION.po]
# Every wait polls the pane until what it waits for shows, with a time limit; nothing sleeps
# for a fixed time.
set -euo pipefail
scenario=$1
game=$2

fail_label=$scenario
source "$(dirname "$0")/../support/tmux_lib.sh"

# The game finds PLAY beside itself first: animations that return at once, each noted down.
cp "$game" "$work/jorkki"
printf '#!/bin/sh\necho "PLAY $*" >>"%s/plays"\n' "$work" >"$work/PLAY"
chmod +x "$work/PLAY"

# GNU screen is started from a terminal that says it takes 24-bit colour (as desktop terminals
# do); every other scenario asks for the exact colours.
if [ "$scenario" = gnu-screen ]; then
  start_shell COLORTERM=truecolor
else
  start_shell JORKKI_COLORS=truecolor
fi

# Row N (from 1), with -e its colours as escape sequences.
row() { tm capture-pane -p -t e2e -S $(($1 - 1)) -E $(($1 - 1)) "${@:2}"; }
row_matches() { row "$1" | grep -Eq -- "$2"; }

wait_for_title() {
  wait_until "the title screen" 15 row_matches 23 '^█+ Pajupillipaja █+$'
  wait_until "the menu" 15 row_matches 3 '^█  Jorkki Pölhölläinen: █ +Valikko +█ +The Power is Yours! +█$'
  row_matches 1 '^█{80}$' || fail "the top of the frame"
}

# The title's red frame, yellow name and green menu, in the SGR colours given.
title_colours() {
  row 1 -e | grep -q $'\e\\['"$1m" || fail "the frame is not red ($1)"
  row 3 -e | grep -q $'\e\\['"$2mJorkki Pölhölläinen:" || fail "the name is not yellow ($2)"
  row 5 -e | grep -q $'\e\\['"$3m1 = Aloita peli" || fail "the menu is not green ($3)"
}

case $scenario in
  menu)
    tm pipe-pane -o -t e2e "cat >> '$work/output'"
    type_line 'stty -a > before; ./jorkki; echo "STATUS=$?"; stty -a > after'
    wait_for_title
    # The PC's colours, exactly.
    title_colours '38;2;170;0;0' '38;2;255;255;85' '38;2;0;170;0'

    type_line 5
    wait_until "the invalid-choice message" 15 shows 'HÖLMÖ! ÄLÄ TEE ENÄÄ NIIN!'
    tm send-keys -t e2e Enter  # ends the message, then answers the menu empty: a redraw
    wait_for_title
    lacks 'HÖLMÖ' || fail "the message stayed"

    tm send-keys -t e2e -l 2
    wait_until "the typed 2" 15 row_matches 15 '█    \?2 +█$'
    tm send-keys -t e2e Enter
    wait_until "the redrawn menu" 15 row_matches 15 '█    \? +█$'
    wait_for_title

    type_line 3
    wait_until "the end of the game" 15 shows 'STATUS=0'
    lacks 'Pajupillipaja ████' || fail "the farewell did not clear the title"
    wait_until "the shell" 15 test -s "$work/after"
    same_settings after
    # tmux drops the repeat after the probe's block: the game repeats nothing here, and
    # nothing of the probe is left on the screen or in the history.
    wait_until "the game's output" 15 grep -q STATUS=0 "$work/output"
    repeats=$({ grep -aoE $'\e\\[[0-9]*b' "$work/output" || true; } | wc -l)
    [ "$repeats" = 1 ] || fail "$repeats repeats (CSI n b), the probe's only expected"
    ! tm capture-pane -p -S - -t e2e | grep -Eqx '█{1,3}' || fail "the probe's blocks stayed"
    ;;

  resize)
    type_line './jorkki; echo "STATUS=$?"'
    wait_for_title
    tm resize-window -t e2e -x 60 -y 20
    wait_until "the too-small message" 15 shows '60 x 20'
    shows '80 x 24' || fail "the message does not say the size needed"
    tm resize-window -t e2e -x 80 -y 24
    wait_for_title
    lacks '60 x 20' || fail "the message stayed"
    tm resize-window -t e2e -x 100 -y 30
    wait_until "the repaint at 100 x 30" 15 row_matches 25 '^ *$'
    wait_for_title
    type_line 3
    wait_until "the end of the game" 15 shows 'STATUS=0'
    ;;

  gnu-screen)
    # The game inside GNU screen, which drops 24-bit colour: the colours TERM names there.
    # Screen outlives the tmux server that showed it, so it is ended by name at the end.
    screen_session=jorkki-e2e-$$
    trap 'command screen -S "$screen_session" -X quit >/dev/null 2>&1 || true; end_tmux_servers' EXIT
    type_line "exec screen -c /dev/null -q -S $screen_session"
    type_line 'echo "IN $STY"'
    wait_until "the shell in screen" 15 shows 'IN '
    type_line './jorkki; echo "STATUS=$?"'
    wait_for_title
    title_colours 31 93 32
    type_line 3
    wait_until "the end of the game" 15 shows 'STATUS=0'
    ;;

  small-start)
    # Started in a small window the game waits before its intro; Ctrl+C there ends it.
    tm resize-window -t e2e -x 60 -y 20
    type_line './jorkki; echo "STATUS=$?"'
    wait_until "the too-small message" 15 shows '60 x 20'
    [ ! -e "$work/plays" ] || fail "the intro was played in a window too small for it"
    tm send-keys -t e2e C-c
    wait_until "the end by Ctrl+C" 15 shows 'STATUS=130'
    type_line './jorkki; echo "STATUS=$?"'
    wait_until "the too-small message again" 15 shows '60 x 20'
    tm resize-window -t e2e -x 80 -y 25
    wait_for_title
    grep -qx 'PLAY anima1.anm' "$work/plays" || fail "no intro once the window was large enough"
    type_line 3
    wait_until "the end of the game" 15 shows 'STATUS=0'
    ;;

  no-player)
    # Without PLAY the shell's word is painted over at once, so it comes again at the end.
    rm "$work/PLAY"
    type_line './jorkki; echo "STATUS=$?"'
    wait_for_title
    type_line 3
    wait_until "the end of the game" 15 shows 'STATUS=0'
    shows 'jorkki: PLAY anima1.anm: ' || fail "no word on the animation that was not shown"
    [ "$(screen | grep -c 'PLAY: not found')" = 1 ] || fail "the shell's word, not once"
    ;;

  signals)
    for signal in TERM HUP; do
      rm -f "$work/pid" "$work/after"
      tm send-keys -t e2e C-l
      type_line "stty -a > before; sh -c 'echo \$\$ > pid; exec ./jorkki'; echo \"STATUS=\$?\"; stty -a > after"
      wait_for_title
      kill "-$signal" "$(cat "$work/pid")"
      expected=$((128 + $(kill -l "$signal")))
      wait_until "the end by SIG$signal" 15 shows "STATUS=$expected"
      wait_until "the shell" 15 test -s "$work/after"
      same_settings after
    done
    ;;

  stop)
    type_line 'stty -a > before'
    wait_until "the shell" 15 test -s "$work/before"
    type_line './jorkki'
    wait_for_title
    tm send-keys -t e2e C-z
    wait_until "the stop" 15 shows 'Stopped'
    type_line 'stty -a > stopped; fg'
    wait_until "the repaint after fg" 15 lacks 'Stopped'
    wait_for_title
    same_settings stopped
    type_line 3
    wait_until "the shell after the game" 15 shell_has_the_terminal
    type_line 'echo "STATUS=$?"; stty -a > after'
    wait_until "the end of the game" 15 shows 'STATUS=0'
    wait_until "the shell" 15 test -s "$work/after"
    same_settings after
    ;;

  winning-road)
    # The whole game along its winning road, a key or an answer only once its screen shows.
    # A space ends each message: it waits in the queue and the next answer drops it.
    type_line 'stty -a > before; JORKKI_MUTE=1 ./jorkki; echo "STATUS=$?"; stty -a > after'
    wait_for_title
    title_to_airport
    answer_at 'LENTOKENTÄLLÄ HUOMAAT' 1
    answer_at 'MITENKÄS MEINASIT RAHAA HOMMATA' 4
    answer_at 'MINKÄ PANKIN RYÖSTÄT' 3
    key_at 'RYÖSTÖ ONNISTUI'
    answer_at 'MATKALLA SVEITSIIN' 3
    answer_at 'MAISTUISIKO KAHVI' 2
    key_at 'ISTUSKELET'
    key_at 'SVEITSISSÄ OLLAAN'
    key_at 'KUUNNELLAANPA'
    answer_at 'SPRECHEN SIE DEUTCH' NEIN
    answer_at 'SPEAK ENGLISH' YES
    key_at 'PRESIDENT OF CHINA'
    answer_at 'MENET KIINAAN' 1
    answer_at 'TAAS VAIHTEEKSI' 1
    key_at 'KUUMAA KAHVIA'
    key_at 'LENTOKONE LASKEUTUU'
    answer_at 'MINNEKÄS MENET ENSIKSI' 3
    for text in 'MENET TAON LUOKSE' 'TAO KERTOO' 'PÄLKÄHTÄÄ' 'TAKAPIHALLA' \
      'UFOJA METSÄSTÄMÄÄN' 'RUOKAA EVÄÄKSI' OSTETTU 'AVARUUSALUKSEN' OSTETTU; do
      key_at "$text"
    done
    answer_at 'YSIMILLISEN ASEEN' 1
    key_at OSTETTU
    key_at 'JA SITTEN MATKAAN'
    for text in 'MUSTA JA SYNKKÄ' 'WARP-NOPEU' 'MAALIINN' 'UHVOJA TAKANA' 'SALAMANNOPEASTI' \
      'TEHTÄVÄ SUORITETTU'; do
      key_at "$text"
    done
    answer_at 'MUTTA MINNE' 6
    answer_at 'HELSINKI-VANTAAN' 2
    answer_at 'MIHIN KAUPPAAN' 2
    key_at 'PIRKKA-AURINKOVOIDETTA'
    key_at 'PELATTU LÄPI'
    wait_until "the end of the game" 15 shows 'STATUS=0'
    shows 'pajupilli@example.com' || fail "the closing screen did not stay"
    wait_until "the shell" 15 test -s "$work/after"
    same_settings after
    [ "$(cat "$work/plays")" = $'PLAY anima1.anm\nPLAY ANIMA3.ANM' ] || fail "the animations: $(cat "$work/plays")"
    ;;

  translated-road)
    # The winning road again in a translation (po/CODE.po, played with --lang CODE), each
    # screen known by the start of its Finnish message's translation, so that a reworded
    # translation is followed; the animations play from the language's folder of the data
    # directory.
    po=$3
    code=$(basename "$po" .po)
    mkdir -p "$work/data/$code"
    printf '#!/bin/sh\necho "$(basename "$PWD") PLAY $*" >>"%s/plays"\n' "$work" >"$work/PLAY"
    translated() {
      msgcat --no-wrap "$po" | awk -v id="msgid \"$1\"" '
        $0 == id { found = 1; next }
        found && /^msgstr "/ { s = substr($0, 9, length($0) - 9); gsub(/\\"/, "\"", s); print s; exit }'
    }
    at() {
      local text
      text=$(translated "$1" | cut -c1-24)
      [ -n "$text" ] || fail "no translation ($code) for: $1"
      wait_until "$text" 15 shows "$text"
    }
    answer_at() { at "$1" && type_line "$2"; }
    key_at() { at "$1" && tm send-keys -t e2e Space; }
    type_line "JORKKI_MUTE=1 ./jorkki --lang $code; echo \"STATUS=\$?\""
    wait_until "the title screen" 15 row_matches 23 '^█+ Pajupillipaja █+$'
    wait_until "the menu ($code)" 15 shows "$(translated '1 = Aloita peli')"
    type_line 1
    answer_at 'OLET UIMARANNALLA. AURINKO PAISTAA JA POLTTAA IHOASI KUIN KUUMA SILITYSRAUTA.' 2
    answer_at 'HOTELLIIN ON KOLME OVEA.' 3
    answer_at 'VASEMMALLA ON SEINÄ' 2
    answer_at 'OLET VESSASSA.' 2
    answer_at 'NÄET PEILIN, PYTYN, KÄSIENKUIVAAJAN, OVEN JA SEINILLÄ SOTKUJA.' 3
    answer_at 'KUIVAAJA ON RIKKI.' 1
    key_at '*MADE IN SWITZERLAND*'
    answer_at 'LENTOKENTÄLLÄ HUOMAAT, ETTÄ SINULLA ON RAHAA VAIN 50 PESETAA.' 1
    answer_at 'MITENKÄS MEINASIT RAHAA HOMMATA?' 4
    answer_at 'MINKÄ PANKIN RYÖSTÄT?' 3
    key_at 'RYÖSTÖ ONNISTUI, SAIT TARPEEKSI RAHAA'
    answer_at 'ISTUT LENTOKONEESSA, JOKA ON MATKALLA SVEITSIIN.' 3
    answer_at 'LENTOEMÄNTÄ TULEE KYSYMÄÄN, MAISTUISIKO KAHVI.' 2
    key_at 'ISTUSKELET'
    key_at 'SVEITSISSÄ OLLAAN.'
    key_at 'KUUNNELLAANPA:'
    answer_at 'äijä -SPRECHEN SIE DEUTCH?  (JA/NEIN)' NEIN
    answer_at 'äijä -DO YA SPEAK ENGLISH THEN?  (YES/NO)' YES
    key_at 'the guy -I HEARD FROM THE RADIO THAT THE PRESIDENT OF CHINA IS DEAD.'
    answer_at '1 = MENET KIINAAN' 1
    answer_at 'OLET LENTOKONEESSA, TAAS VAIHTEEKSI' 1
    key_at 'OLIPA KUUMAA KAHVIA. IHAN KIELI PALO'
    key_at 'LENTOKONE LASKEUTUU'
    answer_at 'MINNEKÄS MENET ENSIKSI?' 3
    for text in 'MENET TAON LUOKSE' 'TAO KERTOO:' \
      'TÄSTÄ TARINASTA SINULLE PÄLKÄHTÄÄ PÄÄHÄN AIVAN HULLU IDEA!' 'TAKAPIHALLA:' \
      'MENET SIIS AVARUUTEEN UFOJA METSÄSTÄMÄÄN' 'ENSIKSI TARVITSET RUOKAA EVÄÄKSI' OSTETTU \
      'SITTEN TARVITSET AVARUUSALUKSEN' OSTETTU; do
      key_at "$text"
    done
    answer_at 'OSTATKO YSIMILLISEN ASEEN?' 1
    key_at OSTETTU
    key_at 'JA SITTEN MATKAAN:'
    for text in 'AVARUUS ON MUSTA JA SYNKKÄ PAIKKA.' \
      'ALUS KIIHTYY WARP-NOPEUTEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEN!' \
      'PAAAAALLLLUUUUUUUU NNNOORMAALIINN  NOPEUTEEN' 'UHVOJA TAKANA!!!' \
      'KÄÄNNYT SALAMANNOPEASTI JA TUHOAT UFOT YHDEKSÄNMILLISELLÄSI!' \
      'TEHTÄVÄ SUORITETTU! KAIKKI VIHREÄT MIEHET ON TUHOTTU.'; do
      key_at "$text"
    done
    answer_at 'MUTTA MINNE?' 6
    answer_at 'OLET HELSINKI-VANTAAN LENTOKENTÄLLÄ.' 2
    answer_at 'MIHIN KAUPPAAN?' 2
    key_at 'OSTIT PIRKKA-AURINKOVOIDETTA'
    key_at 'PELI ON NYT PELATTU LÄPI! MUTTA MITÄ IHMETTÄ JORKKI TEKEE AURINKORASVALLA'
    wait_until "the end of the game" 15 shows 'STATUS=0'
    lacks 'OLET UIMARANNALLA' || fail "Finnish on the road in $code"
    [ "$(cat "$work/plays")" = "$code PLAY anima1.anm"$'\n'"$code PLAY ANIMA3.ANM" ] ||
      fail "the animations: $(cat "$work/plays")"
    ;;

  plain-break)
    # The game's last line, the one right above the shell's status.
    last_before_status() { [ "$(screen | grep -B1 -x 'STATUS=130' | head -1)" = "$1" ]; }
    # Ctrl+C typed while the game plays line by line ends it as in the terminal: "*Break*"
    # behind the question, status 130. At a question with half an answer typed, and at a
    # message screen, where the key waits for the next question as it does in the terminal.
    type_line 'stty -a > before; ./jorkki --plain; echo "STATUS=$?"; stty -a > after'
    wait_until "the title, line by line" 15 shows 'Pajupillipaja'
    tm send-keys -t e2e -l 1
    tm send-keys -t e2e C-c
    wait_until "the end by Ctrl+C" 15 shows 'STATUS=130'
    last_before_status '?1^C*Break*' || fail "no *Break* behind the question: $(screen)"
    wait_until "the shell" 15 test -s "$work/after"
    same_settings after
    tm send-keys -t e2e C-l
    type_line 'clear; ./jorkki --plain; echo "STATUS=$?"'
    wait_until "the title, line by line" 15 shows 'Pajupillipaja'
    type_line 4
    wait_until "the info screen" 15 shows 'Paina Enteriä.'
    tm send-keys -t e2e C-c
    wait_until "the end by Ctrl+C" 15 shows 'STATUS=130'
    last_before_status '?*Break*' || fail "no *Break* at the menu after the info: $(screen)"
    # SIGINT sent by anyone else ends the game by the signal, with no word. (A shell that is not
    # interactive tells the status: an interactive one takes a child's death by SIGINT for a
    # Ctrl+C of its own and drops the rest of the line.)
    # (The game before it was left at a question: --new starts anew without asking.)
    type_line "clear; bash -c 'sh -c \"echo \\\$\\\$ > pid; exec ./jorkki --plain --new\"; echo STATUS=\$?'"
    wait_until "the title, line by line" 15 shows 'Pajupillipaja'
    wait_until "the game's pid" 15 test -s "$work/pid"
    kill -INT "$(cat "$work/pid")"
    wait_until "the end by SIGINT" 15 shows 'STATUS=130'
    lacks '*Break*' || fail "*Break* for a signal sent: $(screen)"
    ;;

  *)
    echo "unknown scenario $scenario"
    exit 2
    ;;
esac
echo "ok ($scenario)"
