#!/usr/bin/env bash
# The line-by-line game by ear: jorkki --plain in xfce4-terminal under a virtual X server, with
# the Orca screen reader listening through at-spi, its first five screens (the title, the beach,
# the hotel, the corridor, the toilet) answered by real key presses. Orca's own log of what it
# spoke (its speech output, as it hands it to speech-dispatcher) is the record: each round
# prints every utterance, then for each screen whether one utterance held all its lines in
# their order. The screens are what --plain writes for the same answers through a pipe.
#   bench/orca_plain.sh [ROUNDS] [JORKKI]      (default 3, build/bin/jorkki)
# Needs Xvfb, openbox, xdotool, dbus-launch, strace, Orca, speech-dispatcher with espeak-ng (its
# ALSA output, to the null device: no sound server is needed) and xfce4-terminal (Debian's; Orca
# runs on Debian's own python3).
set -u
rounds=${1:-3}
jorkki=$(realpath "${2:-build/bin/jorkki}")
for tool in Xvfb xdotool openbox dbus-launch orca speech-dispatcher xfce4-terminal strace; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done
answers=(1 2 3 2)
home=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$home"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

# The screens as --plain writes them, one write a wait (the answers it echoes left out).
printf '%s\n' "${answers[@]}" | strace -o "$home/writes" -e trace=write -e signal=none -s 100000 -xx \
  "$jorkki" --plain >/dev/null 2>&1

round() {
  local n=$1 work=$home/round-$1
  mkdir -p "$work/run" "$work/.config/speech-dispatcher" && chmod 700 "$work/run"
  # No sound server here: left to its defaults speech-dispatcher finds no audio output, stops
  # answering, and Orca's first wait for it holds every later event (the terminal's focus and
  # text) for good. ALSA's null device takes the speech and lets each request finish.
  printf '%s\n' 'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' \
    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' 'DefaultModule espeak-ng' \
    >"$work/.config/speech-dispatcher/speechd.conf"
  (
    export HOME=$work XDG_RUNTIME_DIR=$work/run
    unset NO_AT_BRIDGE GTK_MODULES  # GTK 3 loads the at-spi bridge itself, unless told not to
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    echo $! >"$work/pids"
    while [ ! -s "$work/display" ]; do sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    eval "$(dbus-launch --sh-syntax)"
    echo "$DBUS_SESSION_BUS_PID" >>"$work/pids"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    echo $! >>"$work/pids"
    openbox >/dev/null 2>&1 &  # a window manager, to give the terminal the keyboard
    echo $! >>"$work/pids"
    sleep 1
    # Orca's log, written a line at a time (it keeps a block buffered, lost at the end).
    /usr/bin/python3 -c 'import builtins, runpy, sys
real, log = builtins.open, sys.argv[1]
builtins.open = lambda f, m="r", *a, **k: real(f, m, 1) if f == log else real(f, m, *a, **k)
sys.argv = ["orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")' "$work/orca.log" >/dev/null 2>&1 &
    echo $! >>"$work/pids"
    sleep 4  # Orca up and speaking ("Screen reader on.")
    xfce4-terminal --disable-server -x strace -o "$work/game" -e trace=read -e signal=none "$jorkki" --plain \
      >/dev/null 2>&1 &
    echo $! >>"$work/pids"
    sleep 3
    xdotool windowactivate --sync "$(xdotool search --class xfce4-terminal | tail -1)"
    sleep 1
    for answer in "${answers[@]}"; do
      xdotool type --delay 120 "$answer"
      xdotool key Return
      sleep 3
    done
    sleep 2
    echo "  the game read $(grep -c '^read(0' "$work/game") answers" >"$work/read"
    kill -TERM $(tac "$work/pids") 2>/dev/null
    sleep 2
    # What was started for this round and is left (speech-dispatcher, its module), by its files.
    for proc in /proc/[0-9]*; do
      grep -qaF "$work" "$proc/cmdline" 2>/dev/null && kill -9 "${proc#/proc/}" 2>/dev/null
    done
  )
  /usr/bin/python3 - "$home/writes" "$work/orca.log" "$n" <<'EOF'
import re, sys
writes = [bytes.fromhex(h.replace('\\x', '')).decode('utf-8')
          for h in re.findall(r'^write\(1, "((?:\\x[0-9a-f]{2})*)", \d+\)', open(sys.argv[1]).read(), re.M)]
screens = [w for i, w in enumerate(writes) if i == 0 or writes[i - 1].endswith('\n')][1:6]  # after the intro's name
log = open(sys.argv[2], errors='replace').read()
spoken = [s.strip() for s in re.findall(r"SPEECH OUTPUT: '(.*?)' ?\[?\{'established'", log, re.S)]
print(f'round {sys.argv[3]}: {len(spoken)} utterances;', open(sys.argv[2].replace('orca.log', 'read')).read().strip())
for s in spoken:
    print('  said:', s.replace('\n', ' / ')[:160])
for number, screen in enumerate(screens, 1):
    lines = [l.strip() for l in screen.strip().split('\n') if l.strip()]
    whole = any(all(l in s for l in lines) and
                [s.find(l) for l in lines] == sorted(s.find(l) for l in lines) for s in spoken)
    heard = sum(any(l in s for s in spoken) for l in lines)
    print(f'  screen {number} ({lines[0][:30]}…, {len(lines)} lines):',
          'one utterance, in order' if whole else f'{heard} of its lines heard, not as one')
EOF
}

for ((n = 1; n <= rounds; ++n)); do round "$n" 2>/dev/null; done  # quiet: the kills at its end
