#!/usr/bin/env bash
# The game line by line as a program among others: output that cannot be written, and input
# that ends before the game does.
#   plain_program.sh JORKKI_BINARY
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The home and temporary directories of what runs here (a shell's history, the sound
# server's cookie and socket, caches) are the scratch directory too, and go with it.
export HOME=$work TMPDIR=$work
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
fail() {
  echo "FAIL: $*"
  exit 1
}

# A full disk and a closed standard output: the error once on standard error, status 1.
for output in full closed; do
  status=0
  if [ "$output" = full ]; then
    printf '3\n' | "$game" --plain >/dev/full 2>"$work/error" || status=$?
  else
    printf '3\n' | "$game" --plain >&- 2>"$work/error" || status=$?
  fi
  [ "$status" = 1 ] || fail "$output output: status $status"
  grep -q '^jorkki: cannot write the output: ' "$work/error" || fail "$output output: $(cat "$work/error")"
  [ "$(wc -l <"$work/error")" = 1 ] || fail "$output output: $(cat "$work/error")"
done

# The input ends at the beach's question: its prompt ends the output once, on a whole line.
status=0
printf '1\n' | "$game" --plain >"$work/out" 2>"$work/error" || status=$?
[ "$status" = 1 ] || fail "the input's end: status $status"
[ "$(cat "$work/error")" = "jorkki: the input ended before the game did" ] ||
  fail "the input's end: $(cat "$work/error")"
[ "$(tail -n 1 "$work/out")" = "MIKÄ ON VALINTASI? " ] || fail "the last line: $(tail -n 1 "$work/out")"
[ -z "$(tail -c 1 "$work/out")" ] || fail "the last line is not ended"
[ "$(grep -c 'MIKÄ ON VALINTASI?' "$work/out")" = 1 ] || fail "the prompt came twice"
# On a terminal each screen comes in one write, the question it asks with it: a screen reader
# speaks a write as it comes, and of a screen written a line at a time it spoke only the "?".
# The answers come through the terminal (script's), each write to it noted by strace.
if command -v strace >/dev/null && command -v script >/dev/null; then
  printf '1\n' | script -qec "strace -o '$work/writes' -e trace=write -e signal=none -s 100000 '$game' --plain" \
    /dev/null >/dev/null 2>&1 || true
  mapfile -t writes < <(grep '^write(1, ' "$work/writes" | sed 's/^write(1, "\(.*\)", [0-9]*) *= [0-9]*$/\1/')
  # The intro named, the title screen with its "?", the beach with its question, and the line
  # the input's end leaves.
  [ "${#writes[@]}" = 4 ] || fail "on a terminal, ${#writes[@]} writes for three screens: $(printf '<%s> ' "${writes[@]}")"
  [[ ${writes[1]} == *'1 = Aloita peli'*'\n?' ]] || fail "the title screen in pieces: ${writes[1]}"
  [[ ${writes[2]} == 'OLET UIMARANNALLA.'*'MIK\303\204 ON VALINTASI? ' ]] || fail "the beach in pieces: ${writes[2]}"
else
  echo "strace or script is missing: the writes on a terminal are not checked"
fi
echo "plain program: ok"
