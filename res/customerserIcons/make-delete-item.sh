#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the contact card's close badge (normal, hover, down) at 1x into this folder
# and at 2x into ../2x. Needs ImageMagick. Each picture is drawn eight times larger
# and scaled down, which gives smooth edges.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

badge() { # colour size output
  local big=$(( $2 * 8 ))
  local c=$(( big / 2 )) r=$(( big * 7 / 20 )) a=$(( big * 13 / 100 )) w=$(( big * 3 / 40 ))
  convert -size "${big}x${big}" xc:none \
    -fill "$1" -stroke none -draw "circle $c,$c $c,$(( c - r ))" \
    -fill none -stroke white -strokewidth "$w" \
    -draw "stroke-linecap round line $(( c - a )),$(( c - a )) $(( c + a )),$(( c + a ))" \
    -draw "stroke-linecap round line $(( c + a )),$(( c - a )) $(( c - a )),$(( c + a ))" \
    -filter Box -resize "${2}x${2}" -strip "PNG32:$3"
}

for scale in 1 2; do
  dir=$here
  [ "$scale" -eq 2 ] && dir=$here/../2x
  size=$(( 20 * scale ))
  badge '#C4C4C4' "$size" "$dir/deleteItem.png"
  badge '#F56F45' "$size" "$dir/deleteItem-hover.png"
  badge '#DB5A31' "$size" "$dir/deleteItem-down.png"
done
