#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the real game. Builds the game into build/ (as
# ./play.sh does) and runs the Qt test that plays a new game's first month through the
# windows on a virtual X display with the real fonts; the test saves the main window
# at its normal size on the way. The pictures land in docs/kuvat/:
#   kaupunki.png  the city in January 900 of a new game, the sheet of the first gladiator
#   taistelu.png  the first league battle of that month, in its third round
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/valmistele.sh

# xvfb-run needs xauth, which Debian only recommends with xvfb.
paketit+=(xvfb xauth)
asenna_puuttuvat
kansio=build
rakenna "$kansio" -DULVERA_QT=ON -DULVERA_TESTS=ON

tyo=$(mktemp -d)
trap 'rm -rf "$tyo"' EXIT
# Animations off: a picture must never catch a figure halfway.
ULVERA_EI_ANIMAATIOITA=1 ULVERA_KUVAKANSIO="$tyo" QT_QPA_PLATFORM=xcb \
  xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" \
  "$kansio/tests/qt/ensimmainen_kuukausi_test" >"$tyo/loki.txt" 2>&1 ||
  { cat "$tyo/loki.txt" >&2; exit 1; }

mkdir -p docs/kuvat
for kuva in kaupunki taistelu; do
  if command -v convert >/dev/null; then
    # A palette of 256 colours keeps the flat panels and the text sharp at a third of the size.
    convert "$tyo/$kuva.png" -strip -dither None -colors 256 \
      -define png:compression-level=9 "PNG8:docs/kuvat/$kuva.png"
  else
    cp "$tyo/$kuva.png" "docs/kuvat/$kuva.png"
  fi
  echo "docs/kuvat/$kuva.png $(du -k "docs/kuvat/$kuva.png" | cut -f1) kt"
done
