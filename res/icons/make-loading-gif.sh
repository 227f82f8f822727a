#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws loading.gif: twelve white spokes whose brightness runs round once a second.
# Needs ImageMagick. Drawn at 32 x 32 so that it stays sharp when the overlay scales
# it up. GIF has no partial transparency, so the spokes are blended with the grey the
# overlay's translucent black strip shows over the dialog.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

size=32 big=256 spokes=12
matte=(138 138 138)
c=$(( big / 2 )) inner=$(( big * 22 / 100 )) outer=$(( big * 44 / 100 )) width=$(( big * 9 / 100 ))

for frame in $(seq 0 $(( spokes - 1 ))); do
  draw=()
  for spoke in $(seq 0 $(( spokes - 1 ))); do
    # The leading spoke is white; the ones behind it fade into the strip's grey.
    age=$(( (frame - spoke + spokes) % spokes ))
    level=$(( 100 - age * 70 / (spokes - 1) ))
    rgb=$(for m in "${matte[@]}"; do printf '%d,' $(( m + (255 - m) * level / 100 )); done)
    read -r x1 y1 x2 y2 < <(awk -v a="$spoke" -v n="$spokes" -v c="$c" -v i="$inner" -v o="$outer" \
      'BEGIN { t = a * 2 * 3.14159265 / n; printf "%d %d %d %d\n", c + i * sin(t), c - i * cos(t), c + o * sin(t), c - o * cos(t) }')
    draw+=(-stroke "rgb(${rgb%,})" -draw "stroke-linecap round line $x1,$y1 $x2,$y2")
  done
  convert -size "${big}x${big}" xc:none -strokewidth "$width" "${draw[@]}" \
    -filter Box -resize "${size}x${size}" "$work/soft.png"
  # Pixels at least 40 % covered become opaque grey-blended spoke, the rest transparent.
  convert "$work/soft.png" -background "rgb(${matte[0]},${matte[1]},${matte[2]})" -alpha remove "$work/flat.png"
  convert "$work/soft.png" -alpha extract -threshold 40% "$work/mask.png"
  convert "$work/flat.png" "$work/mask.png" -alpha off -compose CopyOpacity -composite \
    "$work/frame$(printf '%02d' "$frame").png"
done

convert -delay 8 -loop 0 -dispose Background "$work"/frame*.png -strip "$here/loading.gif"
