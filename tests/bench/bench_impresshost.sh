#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in inside LibreOffice Impress against the reference host's batch exporter, on
# the benchmark decks and the given number of cores: the File menu's command until the
# dialog shows (the deck open), Start until the success page, vantile-export on the same
# deck, and the memory of LibreOffice and the extension's companion before the command and at
# their peak. VANTILE_BENCH_VCL names LibreOffice's interface (gtk3 by default, as on GNOME;
# qt5 for the plug-in inside LibreOffice).
#   tests/bench/bench_impresshost.sh BUILD_DIR [CORES [DECK.pptx ...]]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
cores=${2:-2}
shift $(( $# < 2 ? $# : 2 ))
decks=("$@")
[ ${#decks[@]} -gt 0 ] || decks=("$top/../shared/corpus/AutoShapes.pptx" "$top/../shared/corpus/2411-Performance_Up.pptx")
work=$(mktemp -d "${TMPDIR:-/tmp}/bench-impress-XXXXXX")
# Run as root, the test installs and starts LibreOffice as another user, who must reach the extension.
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/installed" > /dev/null
for deck in "${decks[@]}"; do
  /usr/bin/python3 "$top/tests/hosts/impress/impress_host.py" --install-dir "$work/installed" --deck "$deck" \
    --vcl "${VANTILE_BENCH_VCL:-gtk3}" --installed-as bundled \
    --work-dir "$work/run" --bench --cores "$cores" --timeout 900 | grep '^BENCH'
done
