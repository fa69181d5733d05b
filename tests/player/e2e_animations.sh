#!/usr/bin/env bash
# The game in a real terminal (tmux, on a socket of its own): the intro's frames come before the
# title screen, a key skips the intro, and a death on the beach shows the death animation
# before "GAME OVER !".
# Usage: e2e_animations.sh JORKKI_EXECUTABLE
set -euo pipefail
game=$1
source "$(dirname "$0")/../support/tmux_lib.sh"
# Each run of the game gets a server of its own.
start() {
  fresh_server
  tm new-session -d -s e2e -x 80 -y 25 -e COLORTERM=truecolor -e TERM=xterm-256color "$game"
}

# 1. The intro plays to its end, then the title screen.
start
wait_until "the intro's burning Jorkki" 10 shows "KUUMAA"
shows "Valikko" && fail "the title screen came during the intro"
wait_until "the intro's title" 10 shows "AURINKORASVARETKI"
wait_until "the title screen after the intro" 10 shows "Valikko"

# 2. A key skips the intro: the title screen comes long before the intro's own end.
start
wait_until "the intro's beach" 10 shows "▓▓"
tm send-keys -t e2e x
wait_until "the title screen after a key skipped the intro" 2 shows "Valikko"
screen | grep -qF "1 = Aloita peli" || fail "the main menu is not whole after the skip"
screen | sed -n 15p | grep -qF "?x" && fail "the key that skipped the intro reached the menu's answer"

# 3. A death: from the beach, answer 4; the death animation, then the game-over question.
tm send-keys -t e2e 1 Enter
wait_until "the beach" 5 shows "MIKÄ ON VALINTASI?"
tm send-keys -t e2e 4 Enter
wait_until "the death animation" 5 shows "R.I.P."
screen | grep -qF "GAME OVER !" && fail "GAME OVER came with the death animation"
wait_until "the game-over question after the death animation" 10 shows "GAME OVER !"
echo "ok"
