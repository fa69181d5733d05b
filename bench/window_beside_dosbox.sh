#!/bin/sh
# The window's memory and idle cost beside dosbox's, in one run under one virtual X server:
# the game's window (jorkki --window) at its title screen, a prompt with the cursor blinking,
# and Debian's dosbox at its own idle prompt (no game files needed). For each, three rounds of
# start, settle, then resident memory (VmRSS, from /proc) and the CPU time of all its threads
# over 10 s at the prompt (their schedstat, from /proc); the medians of the three, and whether
# an OpenGL library was mapped.
#   bench/window_beside_dosbox.sh [JORKKI]      (default build/bin/jorkki)
# Needs Xvfb, xdotool and ImageMagick's import (to see the title screen), and dosbox.
set -eu
jorkki=$(realpath "${1:-build/bin/jorkki}")
rounds=3
idle=10
for tool in Xvfb xdotool import dosbox; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done
home=$(mktemp -d)
xvfb=
pid=
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$home/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$home/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$home/display")" HOME="$home" SDL_AUDIODRIVER=dummy JORKKI_MUTE=1
cd "$home"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Nanoseconds on the CPU, all threads of process $1 together.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { print t }'; }
# Resident memory and CPU over the idle time of process $pid, one line into file $1.
measure() {
  kill -0 "$pid" 2>/dev/null || { echo "$1 ended before it was measured:" >&2; cat err >&2; exit 1; }
  rss=$(awk '/^VmRSS/ { print $2 }' /proc/"$pid"/status)
  before=$(cpu_ns "$pid")
  sleep "$idle"
  after=$(cpu_ns "$pid")
  gl=$(awk '$6 ~ /lib(GL|EGL|GLX|LLVM)|_dri\.so/ { print $6 }' /proc/"$pid"/maps | sort -u | wc -l)
  echo "$rss $((after - before)) $gl" >>"$1"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}
# The game's title screen: its red frame at the top of its 640 x 480 window.
title_shown() {
  window=$(xdotool search --onlyvisible --name Jorkki 2>/dev/null | tail -1)
  [ -n "$window" ] &&
    import -window "$window" -depth 8 -crop 1x1+320+2 txt:- 2>/dev/null | grep -q '#AA0000'
}

i=0
while [ $i -lt $rounds ]; do
  "$jorkki" --window >/dev/null 2>err &
  pid=$!
  tries=0
  until title_shown; do
    tries=$((tries + 1))
    [ $tries -lt 600 ] || { echo "the window showed no title screen" >&2; exit 1; }
    sleep 0.1
  done
  sleep 2
  measure "$home/window"
  dosbox >/dev/null 2>err &
  pid=$!
  sleep 3
  measure "$home/dosbox"
  i=$((i + 1))
done

for who in window dosbox; do
  rss=$(cut -d' ' -f1 "$home/$who" | median)
  cpu=$(cut -d' ' -f2 "$home/$who" | median)
  gl=$(cut -d' ' -f3 "$home/$who" | sort -n | tail -1)
  printf '%-7s resident %.1f MB, CPU %.3f s in %d s at its prompt, OpenGL libraries mapped: %d (median of %d)\n' \
    "$who" "$(echo "$rss" | awk '{ print $1 / 1024 }')" \
    "$(echo "$cpu" | awk '{ print $1 / 1e9 }')" "$idle" "$gl" "$rounds"
done
