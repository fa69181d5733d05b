#!/usr/bin/env bash
# What the browser loads: each file of the built site, raw and gzip-compressed (gzip -9, as a
# static host compresses), and the total.
# Usage: bench/web_site_size.sh [SITE_DIR]   (default: build-web/site)
set -euo pipefail
site=${1:-$(cd "$(dirname "$0")/.." && pwd)/build-web/site}
[ -d "$site" ] || { echo "no site at $site: build it with scripts/web build" >&2; exit 2; }
total_raw=0
total_gzip=0
printf '%-14s %10s %10s\n' file bytes gzip
for file in "$site"/*; do
  [ -f "$file" ] || continue
  raw=$(stat -c %s "$file")
  packed=$(gzip -9c "$file" | wc -c)
  printf '%-14s %10d %10d\n' "$(basename "$file")" "$raw" "$packed"
  total_raw=$((total_raw + raw))
  total_gzip=$((total_gzip + packed))
done
printf '%-14s %10d %10d\n' total "$total_raw" "$total_gzip"
