#!/usr/bin/env bash
# Faults from outside, the real game in a real terminal (tmux, on a server of its own):
#   faults_in_tmux.sh SCENARIO JORKKI_BINARY (with PLAY and data/ beside it)
# SIGTERM, SIGHUP and SIGINT, each sent to the game at a moment the test picks at random within
# a scene (a prompt, the walk to Switzerland, the police car and its tones, the intro played by
# PLAY): the shell's `stty -a` is as before, the shell reads no stray bytes, and within a second
# nothing of the game is left. Closing the pane ends the game and PLAY.
# JORKKI_FAULT_SEED repeats a run (every run prints its seed); JORKKI_FAULT_ROUNDS sets how many
# signals each scenario sends (default 3: each signal once, in a random order).
set -euo pipefail
scenario=$1
game=$(realpath "$2")
fail_label=$scenario
source "$(dirname "$0")/../support/tmux_lib.sh"

seed=${JORKKI_FAULT_SEED:-$(($(now_ms) % 1000000))}
rounds=${JORKKI_FAULT_ROUNDS:-3}
RANDOM=$seed
echo "seed $seed (JORKKI_FAULT_SEED=$seed repeats this run)"
fail_label="$scenario, seed $seed"

# Where no animation is wanted the game finds a PLAY beside itself that returns at once.
case $scenario in
  prompt | walk | police)
    cp "$game" "$work/jorkki"
    printf '#!/bin/sh\nexit 0\n' >"$work/PLAY"
    chmod +x "$work/PLAY"
    game=./jorkki
    ;;
esac
# The game in a job of its own that reports how it ended: an interactive shell would drop the
# rest of its command line after a child that died by SIGINT. Each round is a new game: the one
# a signal left unfinished is set aside, not offered.
printf '#!/bin/sh\nsh -c '\''echo $$ >pid; exec "$0" --new'\'' "%s"\necho "STATUS=$?"\n' "$game" \
  >"$work/round"
chmod +x "$work/round"

# Without line editing every byte the shell is sent shows where it is typed.
shell_flags=--noediting

intro_playing() { shows "▓▓" || shows "KUUMAA"; }
at_title() { shows "1 = Aloita peli"; }
# Each scene: the way into it, and up to how many milliseconds into it the signal may come.
walk_into() {
  case $1 in
    prompt) wait_until "the title screen" 5 at_title ;;
    walk)
      wait_until "the title screen" 5 at_title
      title_to_airport
      answer_at 'LENTOKENTÄLLÄ HUOMAAT' 2
      wait_until "the walk" 5 shows 'KÄVELET'
      ;;
    police)
      wait_until "the title screen" 5 at_title
      title_to_airport
      answer_at 'LENTOKENTÄLLÄ HUOMAAT' 1
      answer_at 'MITENKÄS MEINASIT RAHAA HOMMATA' 4
      answer_at 'MINKÄ PANKIN RYÖSTÄT' 1
      key_at 'PUTKAAN SIIS!'
      wait_until "the police car" 5 shows '⣿'
      ;;
    animation) wait_until "the intro" 10 intro_playing ;;
  esac
}
declare -A longest_ms=([prompt]=1000 [walk]=3000 [police]=3000 [animation]=2000)

# One round: the game into `scene` in a clean shell, `signal` at a random moment, then the checks.
signal_round() {
  local scene=$1 signal=$2 environment=$3 round=$4
  local delay=$((RANDOM % ${longest_ms[$scene]}))
  echo "round $round: SIG$signal ${delay} ms into the $scene ($environment)"
  rm -f "$work/pid" "$work/after"
  type_line "printf '\\e[H\\e[2J'"
  wait_until "the cleared shell" 5 shell_is_clear
  type_line "env $environment ./round; stty -a > after"
  walk_into "$scene"
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  mapfile -t job < <(tree "$(cat "$work/pid")")
  kill "-$signal" "${job[0]}"
  wait_until "nothing of the game left after SIG$signal" 1 none_alive "${job[@]}"
  wait_until "the end by SIG$signal" 5 shows "STATUS=$((128 + $(kill -l "$signal")))"
  wait_until "the shell" 5 test -s "$work/after"
  same_settings after
  # Nothing waits in the shell's input: the next line typed is exactly what was typed.
  type_line "echo clean-$round"
  wait_until "the typed echo" 3 screen_has_line "clean-$round"
  screen_has_line "\$ echo clean-$round" || fail "stray bytes before the typed echo"
}
shell_is_clear() { [ "$(screen | tr -d ' \n')" = '$' ]; }
screen_has_line() { screen | grep -qxF -- "$1"; }

# The signals of `rounds` rounds: each of the three in a random order, again and again.
signal_order() {
  local all=() i
  while ((${#all[@]} < rounds)); do
    local three=(TERM HUP INT)
    for ((i = 2; i > 0; i--)); do
      local j=$((RANDOM % (i + 1))) swap=${three[i]}
      three[i]=${three[j]} three[j]=$swap
    done
    all+=("${three[@]}")
  done
  echo "${all[@]:0:rounds}"
}

case $scenario in
  prompt | walk | police | animation)
    fresh_server
    start_shell TERM=xterm-256color
    type_line 'stty -a > before'
    wait_until "the shell" 5 test -s "$work/before"
    round=0
    for signal in $(signal_order); do
      round=$((round + 1))
      signal_round "$scenario" "$signal" JORKKI_MUTE=1 "$round"
    done
    if [ "$scenario" = police ]; then
      # Once with the tones on, through SDL's audio into a file instead of a speaker.
      signals=(TERM HUP INT)
      round=$((round + 1))
      signal_round police "${signals[RANDOM % 3]}" \
        "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/tones.raw" "$round"
      [ -s "$work/tones.raw" ] || fail "the tones did not go through SDL's audio"
    fi
    ;;

  close-pane)
    # The pane closed during the intro (the game and PLAY), then at a prompt.
    for moment in animation prompt; do
      fresh_server
      rm -f "$work/pid"
      tm new-session -d -s e2e -x 80 -y 25 -e TERM=xterm-256color -e LANG=C.UTF-8 \
        "cd '$work' && exec sh -c 'echo \$\$ >pid; exec \"\$0\"' '$game'"
      wait_until "the intro" 10 intro_playing
      [ "$moment" = prompt ] && tm send-keys -t e2e x && wait_until "the title screen" 5 at_title
      mapfile -t job < <(tree "$(cat "$work/pid")")
      if [ "$moment" = animation ]; then
        ((${#job[@]} >= 2)) || fail "PLAY is not running under the game: ${job[*]}"
        tm kill-pane -t e2e
      else
        tm kill-window -t e2e
      fi
      wait_until "nothing of the game left after closing the pane ($moment)" 1 none_alive "${job[@]}"
    done
    ;;

  *)
    echo "unknown scenario $scenario"
    exit 2
    ;;
esac
echo "ok ($scenario)"
