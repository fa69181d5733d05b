#!/usr/bin/env bash
# Two parts of scripts/release on their own, each in a scratch directory:
#   release_parts.sh source   the source archive of HEAD is the same bytes whatever the
#                             releaser's git settings say (tar.umask, line endings, attributes)
#   release_parts.sh sign     SHA256SUMS signed with a throwaway key, in a GNUPGHOME of its
#                             own, verifies, and fails to once SHA256SUMS changes
# Skipped (77) outside a git checkout (an unpacked source archive) or without gpg.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
release=$top/scripts/release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work TMPDIR=$work
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME GIT_CONFIG_GLOBAL
fail() {
  echo "FAIL: $*"
  exit 1
}

case $1 in
  source)
    git -C "$top" rev-parse --git-dir >/dev/null 2>&1 || exit 77
    mkdir "$work/plain" "$work/set"
    # A home with no git settings at all.
    "$release" source "$work/plain"
    # A releaser's settings, each of which git archive would follow.
    printf '* text eol=crlf\nLICENSE export-ignore\n*.md export-subst\n' >"$work/attributes"
    cat >"$work/.gitconfig" <<SETTINGS
[tar]
	umask = 0022
[core]
	autocrlf = true
	attributesFile = $work/attributes
SETTINGS
    "$release" source "$work/set"
    name=$(cd "$work/plain" && ls)
    cmp "$work/plain/$name" "$work/set/$name" ||
      fail "the releaser's git settings change $name: $(diffoscope --text - "$work/plain/$name" \
        "$work/set/$name" 2>/dev/null | head -20)"
    # The archive itself: the commit's files, each mode as git keeps it.
    tar -tvzf "$work/plain/$name" | awk '{print $1}' | sort -u >"$work/modes"
    grep -qvE '^(-rw-rw-r--|-rwxrwxr-x|drwxrwxr-x|lrwxrwxrwx)$' "$work/modes" &&
      fail "modes other than git's: $(cat "$work/modes")"
    ;;
  sign)
    command -v gpg >/dev/null || exit 77
    export GNUPGHOME=$work/gnupg
    mkdir -m 700 "$GNUPGHOME"
    gpg --batch --quiet --passphrase '' --quick-generate-key 'Releaser <release@example.com>' \
      ed25519 sign never 2>/dev/null
    key=$(gpg --batch --with-colons --list-secret-keys | awk -F: '$1 == "fpr" {print $10; exit}')
    mkdir "$work/dist"
    echo "0000  jorkki-0.tar.gz" >"$work/dist/SHA256SUMS"
    "$release" sign "$key" "$work/dist"
    head -1 "$work/dist/SHA256SUMS.asc" | grep -qx -- '-----BEGIN PGP SIGNATURE-----' ||
      fail "SHA256SUMS.asc is not an armoured signature"
    gpg --batch --status-fd 1 --verify "$work/dist/SHA256SUMS.asc" "$work/dist/SHA256SUMS" \
      2>/dev/null | grep -q "^\[GNUPG:\] VALIDSIG $key " || fail "the signature does not verify"
    echo "1111  jorkki-0.tar.gz" >"$work/dist/SHA256SUMS"
    if gpg --batch --verify "$work/dist/SHA256SUMS.asc" "$work/dist/SHA256SUMS" 2>/dev/null; then
      fail "the signature verifies a changed SHA256SUMS"
    fi
    # A key gpg does not have is refused before anything is built.
    status=0
    "$release" --sign 0000000000000000000000000000000000000000 >"$work/out" 2>&1 || status=$?
    [ "$status" = 1 ] && grep -q 'no secret key' "$work/out" ||
      fail "a release with a key gpg lacks: status $status, $(cat "$work/out")"
    ;;
  *) fail "usage: release_parts.sh source|sign" ;;
esac
echo "release $1: ok"
