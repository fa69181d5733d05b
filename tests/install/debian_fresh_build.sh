#!/usr/bin/env bash
# The Debian package built on a fresh Debian 12 root as the README says: the committed tree
# (HEAD) copied in, scripts/setup play installs what building needs, a Release build, cpack;
# lintian (this machine's) then must find no error and no warning. The package is left in
# OUT_DIR, for debian_clean_root.sh to install. Needs root, debootstrap, lintian and Debian's
# package archive; it takes a few minutes.
#   debian_fresh_build.sh OUT_DIR [MIRROR]
set -euo pipefail
out=$(realpath "$1")
mirror=${2:-}
source "$(dirname "$0")/debian_root_lib.sh"

mkdir -p "$root/src"
top=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
git -C "$top" archive HEAD | tar -x -C "$root/src"
chroot "$root" bash -c 'apt-get update -qq && cd /src && JOBS=${JOBS:-3} scripts/setup play rel \
  -DCMAKE_BUILD_TYPE=Release' >"$root/setup.log" 2>&1 ||
  fail "set-up and build: $(tail -5 "$root/setup.log")"
chroot "$root" bash -c 'cd /src/rel && cpack -G DEB' >"$root/cpack.log" 2>&1 ||
  fail "cpack: $(tail -5 "$root/cpack.log")"
debs=("$root"/src/rel/*.deb)
mkdir -p "$out"
cp "${debs[@]}" "$out/"
deb=$out/$(basename "${debs[0]}")
status=0
lintian --fail-on error,warning "$deb" >"$root/lintian.log" 2>&1 || status=$?
grep -v 'root privileges' "$root/lintian.log" || true
[ "$status" = 0 ] || fail "lintian reports errors or warnings (above)"
echo "ok: $(basename "$deb") builds on a fresh Debian 12 and lintian passes it"
