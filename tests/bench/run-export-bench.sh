#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The export's figures on the benchmark decks, on two cores and on all of them:
#   tests/bench/run-export-bench.sh BUILD_DIR [KEEP_DIR [EXPORTER]]
# The decks: AutoShapes (187 slides), a generated 200-slide deck, 2411-Performance_Up and
# the corpus's largest chart deck; then vantile-export alone on generated decks of 20,
# 200 and 1000 slides, for its memory against the slide count. With KEEP_DIR the exports are kept in KEEP_DIR/2 and
# KEEP_DIR/all for compare-exports.sh; EXPORTER times another build's vantile-export.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
keep=${2:-}
exporter=${3:-}
corpus=${VANTILE_CORPUS_DIR:-$top/../shared/corpus}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$top/tools/sample/make-sample-deck.py" --slides 200 "$work/generated-200.pptx" >/dev/null 2>&1
decks=("$corpus/AutoShapes.pptx" "$work/generated-200.pptx" "$corpus/2411-Performance_Up.pptx"
       "$corpus/testPPT_various2.pptx")
export QT_QPA_PLATFORM=offscreen
for cores in 2 all; do
  options=()
  if [ -n "$keep" ]; then
    mkdir -p "$keep/$cores"
    options=(--keep "$keep/$cores")
  fi
  [ -z "$exporter" ] || options+=(--exporter "$exporter")
  echo "== $cores cores"
  if [ "$cores" = 2 ]; then
    taskset -c 0,1 "$build/tests/bench/bench_export" "${options[@]}" "${decks[@]}"
  else
    "$build/tests/bench/bench_export" "${options[@]}" "${decks[@]}"
  fi
done
echo "== memory in slide count, all cores"
for slides in 20 1000; do
  "$top/tools/sample/make-sample-deck.py" --slides $slides "$work/generated-$slides.pptx" >/dev/null 2>&1
done
"$build/tests/bench/bench_export" --export-only ${exporter:+--exporter "$exporter"} \
  "$work/generated-20.pptx" "$work/generated-200.pptx" "$work/generated-1000.pptx"
