#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares the slide pictures of exports made by two builds, byte by byte and pixel by pixel:
#   compare-exports.sh OLD_DIR NEW_DIR     (folders of bench_export --keep)
# Prints one line per deck and exits 1 when any picture differs in its pixels or is
# missing; pictures of the same pixels in other bytes are counted apart.
set -euo pipefail
old=$1 new=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for deck in "$old"/*.pptx; do
  name=$(basename "$deck")
  rm -rf "$work/a" "$work/b"
  mkdir -p "$work/a/ppt/media" "$work/b/ppt/media"
  # A deck without slides has no pictures: unzip then says so and fails.
  unzip -q -d "$work/a" "$deck" 'ppt/media/*' 2>/dev/null || true
  if [ ! -f "$new/$name" ]; then
    echo "$name: missing in $new"; status=1; continue
  fi
  unzip -q -d "$work/b" "$new/$name" 'ppt/media/*' 2>/dev/null || true
  pictures=0 differing=0 rewritten=0
  for a in "$work"/a/ppt/media/*; do
    [ -f "$a" ] || continue
    b=$work/b/ppt/media/$(basename "$a")
    pictures=$((pictures + 1))
    if [ ! -f "$b" ] || [ "$(compare -metric AE "$a" "$b" null: 2>&1 || true)" != 0 ]; then
      differing=$((differing + 1))
    elif ! cmp -s "$a" "$b"; then
      rewritten=$((rewritten + 1))
    fi
  done
  [ "$(ls "$work/b/ppt/media" | wc -l)" -eq "$pictures" ] || differing=$((differing + 1))
  echo "$name: $pictures pictures, $differing differ, $rewritten of the same pixels in other bytes"
  [ "$differing" -eq 0 ] || status=1
done
exit $status
