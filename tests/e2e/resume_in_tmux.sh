#!/usr/bin/env bash
# A game left by any way out goes on at the same screen: the real jorkki in tmux, played to the
# hotel's question, left, started again and told to go on.
#   resume_in_tmux.sh WAY JORKKI_BINARY
# WAY: hup (the terminal closed), term, break (Ctrl+C at the question), kill9 (after the last
# answer), two-at-once (a second game while the first is played), plain (--plain, at a
# terminal).
set -euo pipefail
way=$1
game=$2

fail_label=resume-$way
source "$(dirname "$0")/../support/tmux_lib.sh"

cp "$game" "$work/jorkki"
printf '#!/bin/sh\necho "PLAY $*" >>"%s/plays"\n' "$work" >"$work/PLAY"
chmod +x "$work/PLAY"
state=$work/state
start_shell JORKKI_COLORS=truecolor JORKKI_STATE_DIR="$state"

# The whole pane as it looks, and where its cursor stands: the screen cell for cell.
cells() {
  tm capture-pane -p -e -t e2e | python3 "$(dirname "$0")/../support/visible_cells.py"
  tm display-message -p -t e2e '#{cursor_x},#{cursor_y},#{cursor_flag}'
}
within_seconds() {
  local deadline=$(($(now_ms) + $1 * 1000))
  shift
  until "$@"; do
    (($(now_ms) < deadline)) || return 1
    sleep 0.05
  done
}
game_pid() { pgrep -P "$(tm display-message -p -t e2e '#{pane_pid}')" -x jorkki; }
options=
[ "$way" = plain ] && options=--plain

start_game() {
  tm send-keys -t e2e C-l
  type_line "./jorkki $options; echo \"STATUS=\$?\""
}

start_game
if [ "$way" = plain ]; then
  wait_until "the menu" 15 shows '3 = Pois'
else
  wait_until "the menu" 15 shows 'Pajupillipaja'
fi
type_line 1
wait_until "the beach" 15 shows 'OLET UIMARANNALLA'
type_line 2
wait_until "the hotel's question" 15 shows 'MIKÄ OVI? (4 = RANNALLE)'
[ -s "$state/game.journal" ] || fail "nothing was kept"

case $way in
  two-at-once)
    # The second game asks nothing, is not kept, and says so when it ends.
    tm new-window -t e2e "cd '$work' && JORKKI_STATE_DIR='$state' ./jorkki 2>second.err; echo done >second.end"
    tm select-window -t e2e:1
    wait_until "the second game's menu" 15 shows 'Pajupillipaja'
    lacks 'Edellinen peli' || fail "the second game asked"
    type_line 3
    wait_until "the second game's end" 15 test -e "$work/second.end"
    grep -q 'not kept' "$work/second.err" || fail "the second game did not say: $(cat "$work/second.err")"
    tm kill-window -t e2e:1 2>/dev/null || true
    tm select-window -t e2e:0
    shows 'MIKÄ OVI? (4 = RANNALLE)' || fail "the first game lost its screen"
    exit 0
    ;;
  break)
    tm send-keys -t e2e -l 3
    wait_until "the typed 3" 15 shows 'RANNALLE)3'
    ;;
esac
before=$(cells)

case $way in
  hup) kill -HUP "$(game_pid)" && status=129 ;;
  term) kill -TERM "$(game_pid)" && status=143 ;;
  kill9) kill -KILL "$(game_pid)" && status=137 ;;
  break) tm send-keys -t e2e C-c && status=130 ;;
  plain) tm send-keys -t e2e C-d && status=1 ;;  # the input ended before the game did
  *) fail "no way out called $way" ;;
esac
wait_until "the game's end" 15 shows "STATUS=$status"
[ -s "$state/game.journal" ] || fail "the journal is gone"

start_game
wait_until "the question" 15 shows 'Edellinen peli jäi kesken.'
shows '1 = Jatka' || fail "no 1 = Jatka"
shows '2 = Uusi peli' || fail "no 2 = Uusi peli"
type_line 1
wait_until "the hotel again" 15 shows 'MIKÄ OVI? (4 = RANNALLE)'
if [ "$way" = plain ]; then
  # Line by line the question and the screen reached are told again, in order.
  screen | grep -A30 'Edellinen peli' | grep -q 'HOTELLIIN ON KOLME OVEA.' || fail "not the hotel"
else
  same_screen() { [ "$(cells)" = "$before" ]; }
  if ! within_seconds 15 same_screen; then
    diff <(echo "$before") <(cells) | cat -v >&2 || true
    fail "not the same screen, cell for cell"
  fi
fi
# It goes on from there as if never left.
[ "$way" = break ] && tm send-keys -t e2e BSpace
type_line 4
wait_until "the beach" 15 shows 'OLET UIMARANNALLA'
if [ "$way" != plain ]; then
  [ "$(grep -c anima1 "$work/plays")" = 1 ] || fail "the intro was played again"
fi
