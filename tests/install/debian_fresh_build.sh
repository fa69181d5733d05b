#!/usr/bin/env bash
# The source package built as a distribution builds it, on a fresh Debian 12 root: the source
# archive of HEAD as the original source, apt installs only the Build-Depends, and then, with
# no network at all, `dpkg-buildpackage -us -uc` builds the package and runs every test that
# needs none (the browser's are left out, and the build says so). lintian --pedantic (this
# machine's) must find no error and no warning in the source package and the .deb, and
# autopkgtest runs the package's own tests on the game installed there. The packages and the
# build's log are left in OUT_DIR; given the release's .deb (SAME_AS), the one built here must
# be the same bytes. Needs root, debootstrap, unshare, lintian and Debian's package archive; it
# takes ten minutes or so.
#   debian_fresh_build.sh OUT_DIR [SAME_AS.deb] [MIRROR]
set -euo pipefail
out=$(realpath "$1")
same_as=${2:+$(realpath "$2")}
mirror=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/debian_root_lib.sh"
top=$(git -C "$here" rev-parse --show-toplevel)
version=$(sed -n 's/^project(jorkki VERSION \([0-9.]*\) .*/\1/p' "$top/CMakeLists.txt")
jobs=${JOBS:-3}

# The source as scripts/release writes it, and the same archive as the original source.
mkdir -p "$root/src" "$out"
"$top/scripts/release" source "$root/src"
cp "$root/src/jorkki-$version.tar.gz" "$root/src/jorkki_$version.orig.tar.gz"
tar -C "$root/src" -xzf "$root/src/jorkki-$version.tar.gz"

chroot "$root" sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  --no-install-recommends build-essential && DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq \
  --no-install-recommends /src/jorkki-$version" >"$out/apt.log" 2>&1 ||
  fail "the Build-Depends do not install: $(tail -5 "$out/apt.log")"

# No network from here on: a namespace of its own with only the loopback, for the tests that
# talk to themselves.
status=0
unshare --net sh -c "ip link set lo up 2>/dev/null || true
  chroot '$root' sh -c 'cd /src/jorkki-$version && DEB_BUILD_OPTIONS=parallel=$jobs \
    dpkg-buildpackage -us -uc'" >"$out/build.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "dpkg-buildpackage: $(grep -E 'FAIL|Failed|Error' "$out/build.log" | tail -20)"
grep -q 'The browser tests are left out' "$out/build.log" || fail "the build does not say it leaves out the browser tests"
grep -Eq '100% tests passed, 0 tests failed out of [0-9]+' "$out/build.log" || fail "the tests did not all run and pass"
cp "$root/src"/jorkki_* "$root/src"/jorkki-dbgsym_* "$out/"
deb=$out/jorkki_$(sed -n '1s/^jorkki (\([^)]*\)).*/\1/p' "$top/debian/changelog")_amd64.deb

bash "$here/package_check.sh" "${deb%.deb}.changes" || fail "the package's checks (above)"

# The package's own tests, on the game installed in the fresh root (apt may fetch what the
# package depends on: the network is back).
cp "$deb" "$root/tmp/"
chroot "$root" sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  autopkgtest && cd /src/jorkki-$version && autopkgtest /tmp/$(basename "$deb") . -- null" \
  >"$out/autopkgtest.log" 2>&1 || fail "autopkgtest: $(tail -20 "$out/autopkgtest.log")"

# Another setup (another point release's compiler or libraries) gives other bytes: the
# release's .buildinfo, beside its .deb, names the one it was built with.
if [ -n "$same_as" ] && ! cmp -s "$same_as" "$deb"; then
  buildinfo=${same_as%.deb}.buildinfo
  if [ -f "$buildinfo" ]; then
    echo "The packages the two builds had that differ (the release's -, this root's +):"
    diff <(sed -n '/^Installed-Build-Depends:/,/^[A-Z]/p' "$buildinfo") \
      <(sed -n '/^Installed-Build-Depends:/,/^[A-Z]/p' "${deb%.deb}.buildinfo") | grep '^[<>]' |
      sed 's/^</-/; s/^>/+/' || true
  fi
  fail "$(basename "$deb") differs from $same_as"
fi
echo "ok: the source package builds offline on a fresh Debian 12, passes its tests, lintian and autopkgtest"
