#!/usr/bin/env bash
# The game with PLAY running its intro, in a real terminal (tmux, on a socket of its own):
#   - Ctrl+Z stops the whole job (game, shell and PLAY), the shell sees it, `fg` brings back the
#     animation and then the game, and the terminal's settings are as before at every step;
#   - SIGTERM or SIGHUP sent to the game alone ends PLAY too: within a second nothing of the
#     game is left, and the terminal's settings are as before.
# Usage: e2e_signals.sh JORKKI_EXECUTABLE (with PLAY and data/ beside it)
set -euo pipefail
game=$1
source "$(dirname "$0")/../support/tmux_lib.sh"
start_shell TERM=xterm-256color

intro_playing() { shows "▓▓" || shows "KUUMAA"; }

type_line 'stty -a > before'
wait_until "the shell" 5 test -s "$work/before"
# A command of its own: a stopped job leaves the rest of a command line to run at once.
type_line "sh -c 'echo \$\$ > pid; exec \"$game\"'"
wait_until "the intro" 10 intro_playing
mapfile -t job < <(tree "$(cat "$work/pid")")
((${#job[@]} >= 2)) || fail "PLAY is not running under the game: ${job[*]}"

# Ctrl+Z in PLAY stops the whole job; `fg` brings back the intro, then the title screen.
tm send-keys -t e2e C-z
wait_until "the stop" 5 shows 'Stopped'
wait_until "every process of the game stopped" 1 all_stopped "${job[@]}"
type_line 'stty -a > stopped; fg'
wait_until "the settings while stopped" 5 test -s "$work/stopped"
same_settings stopped
wait_until "the title screen after fg" 20 shows 'Valikko'
type_line 3
wait_until "the shell after the game" 10 shell_has_the_terminal
type_line 'echo "STATUS=$?"; stty -a > after'
wait_until "the end of the game" 5 shows 'STATUS=0'
wait_until "the shell" 5 test -s "$work/after"
same_settings after

for signal in TERM HUP; do
  rm -f "$work/pid" "$work/after"
  tm send-keys -t e2e C-l
  type_line "sh -c 'echo \$\$ > pid; exec \"$game\"'; echo \"STATUS=\$?\"; stty -a > after"
  wait_until "the intro" 10 intro_playing
  mapfile -t job < <(tree "$(cat "$work/pid")")
  ((${#job[@]} >= 2)) || fail "PLAY is not running under the game: ${job[*]}"
  kill "-$signal" "${job[0]}"
  wait_until "nothing of the game left after SIG$signal" 1 none_alive "${job[@]}"
  wait_until "the end by SIG$signal" 5 shows "STATUS=$((128 + $(kill -l "$signal")))"
  wait_until "the shell" 5 test -s "$work/after"
  same_settings after
done
echo "ok"
