#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of a deck before and after the font families of scripts/deps.sh: exports it
# once with only DejaVu visible to fontconfig (as before those packages) and once as
# installed, and stacks each slide's two pictures, before above after, at half size.
# Run: tests/decks/fonts-before-after.sh [DECK.pptx] [OUT_DIR]   (needs a build and ImageMagick)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
deck=${1:-$top/tests/decks/faithful.pptx}
out=${2:-$PWD/fonts-before-after}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/before" "$work/after" "$work/fc"
cat > "$work/fc/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>$work/fc/cache</cachedir></fontconfig>
CONF
export QT_QPA_PLATFORM=offscreen
FONTCONFIG_FILE=$work/fc/fonts.conf "$top/build/tools/vantile-export" "$deck" --lossless --dir "$work/before" >/dev/null
"$top/build/tools/vantile-export" "$deck" --lossless --dir "$work/after" >/dev/null
for when in before after; do
  (cd "$work/$when" && unzip -q -o ./*.pptx 'ppt/media/*')
done
for picture in "$work"/after/ppt/media/image*.png; do
  name=$(basename "$picture" .png)
  convert "$work/before/ppt/media/$name.png" "$picture" -append -resize 50% "$out/${name/image/slide-}.png"
done
ls "$out"/slide-*.png
