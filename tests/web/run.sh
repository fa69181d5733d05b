#!/usr/bin/env bash
# Runs one browser test file in the installed Chromium, or with --install puts the tests' npm
# packages in place from the lockfile (puppeteer-core only: it downloads no browser).
# Skipped (status 77) where Node, npm or Chromium is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
chromium=${CHROMIUM:-/usr/bin/chromium}
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: the browser tests are skipped"; exit 77; }
done
[ -x "$chromium" ] || { echo "$chromium is not installed: the browser tests are skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The home and temporary directories of what runs here (a shell's history, the sound
# server's cookie and socket, caches) are the scratch directory too, and go with it.
export HOME=$work TMPDIR=$work
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
if [ "${1:-}" = --install ]; then
  if ! [ -f "$here/node_modules/puppeteer-core/package.json" ]; then
    cd "$here" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund
  fi
  exit 0
fi
export CHROMIUM=$chromium
node "$here/$1"
