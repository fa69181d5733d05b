#!/usr/bin/env bash
# The real game in a window: `jorkki --window` on an X server of its own (Xvfb) with a window
# manager (openbox), keys sent with xdotool, screens told apart by pixels of the window's
# screenshots (ImageMagick's import). Skipped (status 77) where one of them is missing.
#   jorkki_in_xvfb.sh farewell JORKKI [DIR]   the title screen, "3", a farewell, a key: status 0
#   jorkki_in_xvfb.sh no-player JORKKI [DIR]  the same without PLAY: the intro is not shown, and
#       the shell's word on it is said on standard error at the end, once
#   jorkki_in_xvfb.sh fullscreen JORKKI [DIR] at the title, Alt+Enter to the full screen (the
#       picture at 4:3 between black bars) and back; then Alt+F4 has the window manager close
#       the window: status 1
#   jorkki_in_xvfb.sh resume JORKKI [DIR]    "1" to the beach, the window closed (status 1);
#       started again, "1" (Jatka) at the question: the beach again, pixel for pixel
# DIR, when given, keeps the screenshots for a person to look at.
set -euo pipefail
scenario=$1
jorkki=$(realpath "$2")  # the test works in a directory of its own
keep=${3:-}

for tool in Xvfb openbox xdotool import; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
# The home and temporary directories of what runs here (a shell's history, the sound
# server's cookie and socket, caches) are the scratch directory too, and go with it.
export HOME=$work TMPDIR=$work
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
xvfb_pid=
wm_pid=
game_pid=
finish() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$work"/*.png "$keep"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
# Everything that can tell why: the game's own words, the X server's and the window manager's.
fail() {
  echo "FAIL ($scenario): $*" >&2
  [ -n "$window" ] && { timeout 5 import -window "$window" "$work/failed.png" 2>/dev/null || true; }
  for log in err.txt xvfb.log openbox.log; do
    [ -s "$work/$log" ] && { echo "--- $log:" && tail -20 "$work/$log"; } >&2
  done
  exit 1
}
# Fails with the game's status when it has ended already.
fail_if_ended() {
  kill -0 "$game_pid" 2>/dev/null && return 0
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  fail "the game ended with status $status $1"
}
# A key or keys sent to the window. A slow X server may keep xdotool past its time: that is
# not the test's end, the checks after the key tell whether it arrived.
send() {
  timeout 5 xdotool "$@" 2>/dev/null || echo "xdotool $* failed" >&2
}
window=
# Waits up to 10 s for a started program to write `file`.
await_file() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# An X server on a display no one uses: it names the display itself. A wide screen, so that
# the full screen has bars beside the picture.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
await_file "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -1 "$work/display")

# The window manager, as on a desktop: it decorates and places the window, gives it the focus,
# makes it full screen when asked, and closes it on Alt+F4 (the only key it takes).
cat >"$work/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>
XML
HOME=$work XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work XDG_DATA_HOME=$work \
  openbox --sm-disable --config-file "$work/openbox.xml" --startup "sh -c 'echo up >$work/wm-ready'" \
  >"$work/openbox.log" 2>&1 &
wm_pid=$!
await_file "$work/wm-ready" || fail "openbox did not start: $(cat "$work/openbox.log")"

cd "$work"
if [ "$scenario" = no-player ]; then
  cp "$jorkki" "$(dirname "$jorkki")/jorkki-window" "$work/"
  jorkki=$work/jorkki
fi
# In the sanitizer build, the X and D-Bus libraries under SDL keep allocations to the end that
# are theirs, not the game's; the leak check would only report those (and stop the program at
# its end). The window's own code is checked for leaks by its unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
start_window() {
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy JORKKI_MUTE=1 "$jorkki" --window \
    >"$work/out.txt" 2>"$work/err.txt" &
  game_pid=$!
}
start_window

# The game's window as it is now. Looked up again before every look at it: under load an id
# found early can belong to a window SDL has already replaced. No X tool may hang the test.
find_window() {
  window=$(timeout 5 xdotool search --onlyvisible --name 'Jorkki' 2>/dev/null | tail -1 || true)
}
# Polls `check` (the arguments after the first) until it holds, for at most $1 seconds of the
# clock: under load a look at the window takes much longer than the pause between looks.
within() {
  local end=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
  shift
  while ((${EPOCHREALTIME//[!0-9]/} < end)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
alive_and() {
  fail_if_ended "while waiting for $1"
  shift
  "$@"
}
window_opened() {
  fail_if_ended "before its window opened"
  find_window
  [ -n "$window" ]
}
within 10 window_opened || fail "no window"
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true

# The colour of a pixel of the window, as RRGGBB.
pixel() {
  find_window
  timeout 5 import -window "$window" -depth 8 -crop "1x1+$1+$2" txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p'
}
shot() { find_window && timeout 5 import -window "$window" "$work/$1.png" 2>/dev/null || true; }
# Waits until `check` holds, for at most $1 seconds, and fails if it does not.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  within "$seconds" alive_and "$what" "$@" && return 0
  shot timeout
  fail "no $what within $seconds s"
}
# The title screen: the red frame along its top and its left side, in a 640 x 480 window.
# Gone only when the pixels could be read at all: a look that failed under load (an import
# that timed out) says nothing about the screen.
title_pixels() { top=$(pixel 320 2) && left=$(pixel 3 240); }
title_shown() { title_pixels && [ "$top" = AA0000 ] && [ "$left" = AA0000 ]; }
title_gone() {
  title_pixels && [ -n "$top" ] && [ -n "$left" ] && { [ "$top" != AA0000 ] || [ "$left" != AA0000 ]; }
}
# The window's size, as WIDTHxHEIGHT.
size() {
  find_window
  timeout 5 xdotool getwindowgeometry "$window" 2>/dev/null | sed -n 's/ *Geometry: //p'
}
# The title screen on the full screen: 960 x 720 in the middle, a black bar on each side.
full_title_shown() {
  [ "$(size)" = 1280x720 ] && [ "$(pixel 640 2)" = AA0000 ] && [ "$(pixel 166 360)" = AA0000 ] &&
    [ "$(pixel 80 360)" = 000000 ] && [ "$(pixel 1200 360)" = 000000 ] &&
    [ "$(pixel 159 2)" = 000000 ] && [ "$(pixel 1120 2)" = 000000 ]
}
farewell_or_end() { ! kill -0 "$game_pid" 2>/dev/null || title_gone; }
full_size() { [ "$(size)" = 1280x720 ]; }
windowed_title_shown() { [ "$(size)" = 640x480 ] && title_shown; }

case $scenario in
  farewell | no-player)
    wait_for 45 "title screen after the intro" title_shown
    shot title
    # The intro's last frame may pass for the title screen, and a key then ends the intro
    # instead: the answer is given again while the title screen stays. Given again on the
    # farewell, a busy machine's late look at it, the answer would end the game there: that
    # is the game's end with status 0 all the same.
    for _ in $(seq 3); do
      send type 3
      send key Return
      within 10 farewell_or_end && break
    done
    if kill -0 "$game_pid" 2>/dev/null; then
      wait_for 10 "farewell" title_gone
      shot farewell
    fi
    # The last screen stays until a key; a key pressed while the farewell still draws itself
    # goes to the game, so one a second until the program ends.
    for _ in $(seq 20); do
      kill -0 "$game_pid" 2>/dev/null || break
      send key space
      sleep 1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not end after the farewell"
    expected=0
    ;;
  fullscreen)
    wait_for 45 "title screen after the intro" title_shown
    shot window
    # A key may still end the intro, whose last frame looks like the title: Alt+Enter is
    # pressed again until the window fills the screen.
    for _ in $(seq 3); do
      send key alt+Return
      within 10 full_size && break
    done
    wait_for 10 "title screen on the full screen" full_title_shown
    shot fullscreen
    send key alt+Return
    wait_for 10 "title screen back in its window" windowed_title_shown
    shot windowed-again
    send key alt+F4
    for _ in $(seq 100); do
      kill -0 "$game_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not end when its window was closed"
    expected=1
    ;;
  resume)
    wait_for 45 "title screen after the intro" title_shown
    for _ in $(seq 3); do
      send type 1
      send key Return
      within 10 title_gone && break
    done
    # The beach, once two looks in a row are the same (the cursor may blink between them).
    same_as() { shot now && [ "$(compare -metric AE "$work/now.png" "$work/$1.png" null: 2>&1)" = 0 ]; }
    drawn() { cp "$work/now.png" "$work/last.png" 2>/dev/null; same_as last; }
    shot now
    wait_for 10 "the beach drawn" drawn
    cp "$work/now.png" "$work/before.png"
    send key alt+F4
    within 10 eval '! kill -0 "$game_pid" 2>/dev/null' || fail "the window did not close"
    status=0
    wait "$game_pid" || status=$?
    [ "$status" = 1 ] || fail "closed, the game ended with $status"
    [ -s "$work/.local/state/jorkki/game.journal" ] || fail "nothing was kept"
    start_window
    within 10 window_opened || fail "no window the second time"
    timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
    send type 1
    send key Return
    # Pixel for pixel, in one of the cursor's two halves.
    wait_for 20 "the beach again, pixel for pixel" same_as before
    send key alt+F4
    within 10 eval '! kill -0 "$game_pid" 2>/dev/null' || fail "the window did not close"
    expected=1
    ;;
  *)
    fail "unknown scenario"
    ;;
esac

status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq "$expected" ] || fail "exit status $status, not $expected: $(cat err.txt)"
if [ "$scenario" = no-player ]; then
  grep -q '^jorkki: PLAY anima1.anm: .*PLAY: not found' err.txt ||
    fail "no word on the animation that was not shown"
  [ "$(grep -c 'PLAY: not found' err.txt)" = 1 ] || fail "the shell's word, not once"
fi
echo "ok ($scenario)"
