#!/usr/bin/env bash
# `jorkki --window` where there is no display: without DISPLAY and WAYLAND_DISPLAY, or with a
# display no one answers on, it says so and ends with status 2 at once, instead of playing
# unseen in SDL's offscreen fallback.
#   no_display.sh JORKKI
set -uo pipefail
jorkki=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The X and D-Bus libraries keep allocations of their own to the end (see jorkki_in_xvfb.sh).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
failed=0

# Runs the window with the environment changed by `env` arguments; expects status 2 and the
# message. A hang is a failure too: the window would be playing where no one sees it.
expect_no_display() {
  local what=$1
  shift
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" SDL_AUDIODRIVER=dummy JORKKI_MUTE=1 \
    timeout 30 "$jorkki" --window </dev/null >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" -ne 2 ] || ! grep -q "^jorkki: there is no display to open a window on (" \
    "$work/err" || [ -s "$work/out" ]; then
    echo "FAIL ($what): status $status, standard error:" >&2
    cat "$work/err" >&2
    failed=1
  fi
}

expect_no_display "neither DISPLAY nor WAYLAND_DISPLAY"
expect_no_display "both empty" DISPLAY= WAYLAND_DISPLAY=
# A display number no X server has a socket for, and a Wayland socket that is not there.
expect_no_display "no one answers" DISPLAY=:32767 WAYLAND_DISPLAY=jorkki-none XDG_RUNTIME_DIR="$work"
[ "$failed" -eq 0 ] && echo ok
exit "$failed"
