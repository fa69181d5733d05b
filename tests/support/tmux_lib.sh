# The helpers of the end-to-end tests that drive the real game in tmux, sourced by each of them.
# Sourcing makes a scratch directory `work` (removed at the end, with every tmux server whose
# socket is in it). The pane is `e2e`; `tmux_socket` names the server, so a script that needs a
# fresh server for each run points it at a new socket in `work`.
# Every wait polls until what it waits for shows, with a time limit; nothing sleeps for a fixed
# time.

# The scripts read the screen's blocks as characters, not bytes, and tmux shows the game's
# UTF-8 as it is only in a UTF-8 locale: whatever the caller's, these run in C.UTF-8.
export LC_ALL=C.UTF-8
unset LANGUAGE
work=$(mktemp -d)
# The home and temporary directories of what runs here (a shell's history, the sound
# server's cookie and socket, caches) are the scratch directory too, and go with it.
export HOME=$work TMPDIR=$work
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
tmux_socket=$work/tmux
fail_label=${fail_label:-}
tm() { tmux -S "$tmux_socket" -f /dev/null "$@"; }
end_tmux_servers() {
  local socket
  for socket in "$work"/tmux*; do
    [ -S "$socket" ] && tmux -S "$socket" kill-server 2>/dev/null || true
  done
  # The panes' programs end after the server does, and may still write there as they go.
  for _ in 1 2 3 4 5; do
    rm -rf "$work" 2>/dev/null && return 0
    sleep 0.1
  done
  rm -rf "$work"
}
trap end_tmux_servers EXIT

# The next tmux server, on a socket of its own: a new server on the socket of one that is
# still shutting down could meet it there.
servers=0
fresh_server() {
  tm kill-server 2>/dev/null || true
  servers=$((servers + 1))
  tmux_socket=$work/tmux-$servers
}

# A shell in an 80 x 25 pane, in the scratch directory; extra arguments go to `env` before it,
# and `shell_flags` to bash.
shell_flags=
start_shell() {
  tm new-session -d -s e2e -x 80 -y 25 \
    "cd '$work' && exec env PS1='$ ' HISTFILE= LANG=C.UTF-8 $* bash --norc --noprofile $shell_flags -i"
}

screen() { tm capture-pane -p -t e2e; }
fail() {
  echo "FAIL${fail_label:+ ($fail_label)}: $*" >&2
  echo "--- the screen:" >&2
  screen >&2 || true
  exit 1
}
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
# wait_until WHAT SECONDS TEST_COMMAND...: polls until the command succeeds.
wait_until() {
  local what=$1 deadline=$(($(now_ms) + $2 * 1000))
  shift 2
  until "$@"; do
    (($(now_ms) < deadline)) || fail "timed out waiting for $what"
    sleep 0.02
  done
}
shows() { screen | grep -qF -- "$1"; }
lacks() { ! shows "$1"; }
type_line() { tm send-keys -t e2e -l "$1" && tm send-keys -t e2e Enter; }
shell_has_the_terminal() { [ "$(tm display-message -p -t e2e '#{pane_current_command}')" = bash ]; }
# The shell's `stty -a` in `work`/$1 is the one it saved in `work`/before.
same_settings() { diff "$work/before" "$work/$1" >/dev/null || fail "stty -a differs ($1)"; }

# The process $1 and all below it.
tree() {
  local pid
  echo "$1"
  for pid in $(ps -o pid= --ppid "$1"); do tree "$pid"; done
}
all_stopped() {
  local pid
  for pid in "$@"; do
    [[ $(ps -o stat= -p "$pid") == T* ]] || return 1
  done
}
# Gone, or a zombie that only waits for its parent to notice.
none_alive() {
  local pid state
  for pid in "$@"; do
    state=$(ps -o stat= -p "$pid")
    [[ $state == "" || $state == Z* ]] || return 1
  done
}

# The game's road, a screen at a time: each answer (or a space, which ends a message and which
# the next answer drops) only once the screen that asks for it shows.
at() { wait_until "$1" 15 shows "$1"; }
answer_at() { at "$1" && type_line "$2"; }
key_at() { at "$1" && tm send-keys -t e2e Space; }
# From the title's "1" to the airport: the beach, the hotel, the toilet, the hand dryer's note.
title_to_airport() {
  type_line 1
  answer_at 'OLET UIMARANNALLA' 2
  answer_at 'HOTELLIIN ON KOLME OVEA' 3
  answer_at 'VASEMMALLA ON SEINÄ' 2
  answer_at 'OLET VESSASSA' 2
  answer_at 'NÄET PEILIN' 3
  answer_at 'KUIVAAJA ON RIKKI' 1
  key_at 'MADE IN SWITZERLAND'
}
