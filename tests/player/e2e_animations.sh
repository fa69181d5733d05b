#!/usr/bin/env bash
# The game in a real terminal (tmux, on a socket of its own): the intro's frames come before the
# title screen, a key skips the intro, and a death on the beach shows the death animation
# before "GAME OVER !".
# Usage: e2e_animations.sh JORKKI_EXECUTABLE
set -euo pipefail
game=$1
# Each run of the game gets a server of its own: a new server on the socket of one that is
# still shutting down could meet it there. The sockets live in a scratch directory of this test's
# own, removed at the end.
work=$(mktemp -d)
run=0
tmux_() { tmux -S "$work/tmux-$run" -f /dev/null "$@"; }
cleanup() {
  for ((run = 1; run <= 2; run++)); do tmux_ kill-server 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

screen() { tmux_ capture-pane -p -t e2e; }
fail() {
  echo "FAIL: $*" >&2
  echo "--- the screen:" >&2
  screen >&2 || true
  exit 1
}
# Waits (polling) until the screen shows $1, for at most $2 seconds.
waitFor() {
  local text=$1 limit=$2 start=$SECONDS
  until screen | grep -qF -- "$text"; do
    ((SECONDS - start < limit)) || return 1
    sleep 0.05
  done
}
start() {
  tmux_ kill-server 2>/dev/null || true
  run=$((run + 1))
  tmux_ new-session -d -s e2e -x 80 -y 25 -e COLORTERM=truecolor -e TERM=xterm-256color "$game"
}

# 1. The intro plays to its end, then the title screen.
start
waitFor "KUUMAA" 10 || fail "the intro's burning Jorkki never showed"
screen | grep -qF "Valikko" && fail "the title screen came during the intro"
waitFor "AURINKORASVARETKI" 10 || fail "the intro's title never showed"
waitFor "Valikko" 10 || fail "the title screen did not follow the intro"

# 2. A key skips the intro: the title screen comes long before the intro's own end.
start
waitFor "▓▓" 10 || fail "the intro's beach never showed"
tmux_ send-keys -t e2e x
waitFor "Valikko" 2 || fail "a key did not skip the intro"
screen | grep -qF "1 = Aloita peli" || fail "the main menu is not whole after the skip"
screen | sed -n 15p | grep -qF "?x" && fail "the key that skipped the intro reached the menu's answer"

# 3. A death: from the beach, answer 4; the death animation, then the game-over question.
tmux_ send-keys -t e2e 1 Enter
waitFor "MIKÄ ON VALINTASI?" 5 || fail "the beach did not come"
tmux_ send-keys -t e2e 4 Enter
waitFor "R.I.P." 5 || fail "the death animation did not show"
screen | grep -qF "GAME OVER !" && fail "GAME OVER came with the death animation"
waitFor "GAME OVER !" 10 || fail "the game-over question did not follow the death animation"
echo "ok"
