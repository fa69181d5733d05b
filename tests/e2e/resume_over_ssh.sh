#!/usr/bin/env bash
# The game served over SSH, its connection dropped mid-game: a real sshd (Debian's
# openssh-server), started here as the test's own user on a free loopback port with a host key
# of its own, whose ForceCommand starts the game as docs/hosting.md says. ssh in through a
# pseudo-terminal (tmux), play to the bank, kill the ssh client as a dropped connection would,
# ssh in again and go on: the same screen, cell for cell.
#   resume_over_ssh.sh JORKKI_BINARY
set -euo pipefail
game=$1

fail_label=resume-over-ssh
source "$(dirname "$0")/../support/tmux_lib.sh"

sshd=/usr/sbin/sshd
[ -x "$sshd" ] || { echo "SKIP: no $sshd (openssh-server)"; exit 77; }
command -v ssh >/dev/null || { echo "SKIP: no ssh (openssh-client)"; exit 77; }

cp "$game" "$work/jorkki"
printf '#!/bin/sh\necho "PLAY $*" >>"%s/plays"\n' "$work" >"$work/PLAY"
chmod +x "$work/PLAY"
mkdir -m 0700 "$work/players"

ssh-keygen -q -t ed25519 -N '' -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$work/player_key"
cp "$work/player_key.pub" "$work/authorized_keys"
user=$(id -un)

# A free loopback port: the kernel's choice for a socket bound to port 0.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

# The scratch files live in the temporary directory, which StrictModes would refuse as an
# owner's: the keys are the test's own, made just now, so the check is left to real hosts.
# Started by root, sshd separates its privileges into /run/sshd, which Debian's service would
# have made.
if [ "$(id -u)" = 0 ]; then mkdir -p -m 0755 /run/sshd; fi
cat >"$work/sshd_config" <<EOF
ListenAddress 127.0.0.1
Port $port
HostKey $work/host_key
PidFile $work/sshd.pid
AuthorizedKeysFile $work/authorized_keys
AllowUsers $user
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
UsePAM no
StrictModes no
PermitUserEnvironment no
AcceptEnv LANG LC_*
AllowTcpForwarding no
X11Forwarding no
ForceCommand env JORKKI_STATE_DIR=$work/players/$user JORKKI_COLORS=truecolor JORKKI_MUTE=1 $work/jorkki
EOF
"$sshd" -D -e -f "$work/sshd_config" 2>"$work/sshd.log" &
sshd_pid=$!
stop_sshd() {
  kill "$sshd_pid" 2>/dev/null || true
  wait "$sshd_pid" 2>/dev/null || true
  end_tmux_servers
}
trap stop_sshd EXIT
listening() { ss -ltn "sport = :$port" | grep -q LISTEN; }
wait_until "sshd on port $port" 15 listening
echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$work/host_key.pub")" >"$work/known_hosts"

connect() {
  tm send-keys -t e2e C-l
  type_line "ssh -tt -p $port -i '$work/player_key' -o BatchMode=yes -o IdentitiesOnly=yes \
-o SendEnv=LANG -o UserKnownHostsFile='$work/known_hosts' -o StrictHostKeyChecking=yes -F /dev/null \
$user@127.0.0.1; echo SSH-ENDED"
}
cells() {
  tm capture-pane -p -e -t e2e | python3 "$(dirname "$0")/../support/visible_cells.py"
  tm display-message -p -t e2e '#{cursor_x},#{cursor_y},#{cursor_flag}'
}
ssh_pid() { pgrep -P "$(tm display-message -p -t e2e '#{pane_pid}')" -x ssh; }

start_shell
connect
wait_until "the title over ssh" 15 shows 'Pajupillipaja'
title_to_airport
answer_at 'LENTOKENTÄLLÄ HUOMAAT' 1
answer_at 'MITENKÄS MEINASIT RAHAA HOMMATA' 4
at 'MINKÄ PANKIN RYÖSTÄT'
before=$(cells)

# The connection drops: the client dies without a word to the server.
kill -KILL "$(ssh_pid)"
wait_until "the client's end" 15 shows 'SSH-ENDED'
game_gone() { ! pgrep -f "^$work/jorkki" >/dev/null; }
wait_until "the game's end on the server" 15 game_gone
[ -s "$work/players/$user/game.journal" ] || fail "the journal is gone"

connect
wait_until "the question over ssh" 15 shows 'Edellinen peli jäi kesken.'
type_line 1
same_screen() { [ "$(cells)" = "$before" ]; }
wait_until "the bank's question, cell for cell" 15 same_screen
answer_at 'MINKÄ PANKIN RYÖSTÄT' 3
at 'RYÖSTÖ ONNISTUI'
