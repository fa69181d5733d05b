#!/bin/sh
# The anchor for start-up and memory: Debian's dosbox, the emulator a player would otherwise
# use, at its own built-in prompt, in a virtual X server. Prints the medians of seven runs of
# start-up (from its start to its prompt and out again: dosbox -c exit, timed by
# /usr/bin/time) and of its resident memory after two seconds at the prompt (from /proc).
set -eu
runs=7
home=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$home"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$home/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$home/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$home/display")" HOME="$home" SDL_AUDIODRIVER=dummy
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

i=0
while [ $i -lt $runs ]; do
  /usr/bin/time -f %e -a -o "$home/elapsed" dosbox -c exit >/dev/null 2>&1
  dosbox >/dev/null 2>&1 &
  pid=$!
  sleep 2
  awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" >>"$home/rss"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  i=$((i + 1))
done
echo "dosbox start-up to its prompt and out: median $(median <"$home/elapsed") s of $runs runs"
echo "dosbox resident memory at its prompt: median $(median <"$home/rss") kB of $runs runs"
