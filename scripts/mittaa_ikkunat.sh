#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop windows' figures of the README, from an existing build (the folder as
# the first argument, build-release/ unless told):
#  - start-up: instructions (valgrind --tool=callgrind) from the start to the first
#    finished frame, of a minimal Qt Widgets program (bench/qt/pieni_qt.cpp) and of the
#    game, both under the offscreen platform. The game starts twice: the very first
#    start shows its first frame without the title art (rendered right after it and
#    kept in the cache folder); a start after that, once the art is kept, reads it back
#    for the first frame.
#  - the waits between frames of each heavy command (bench/qt/ulvera_ikkunapenkki).
# Nothing outside a temporary folder is written.
set -euo pipefail
cd "$(dirname "$0")/.."
kansio=${1:-build-release}

tyo=$(mktemp -d)
trap 'rm -rf "$tyo"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$tyo/data" XDG_CONFIG_HOME="$tyo/config" XDG_CACHE_HOME="$tyo/cache"

# Instructions of one run of the program, as callgrind counts them.
kaskyja() {
  valgrind --tool=callgrind --callgrind-out-file="$tyo/callgrind.%p" "$@" 2>&1 >/dev/null |
    sed -n 's/^==[0-9]*== Collected : //p'
}

echo "== Käynnistys ensimmäiseen valmiiseen kuvaan (callgrind, käskyjä)"
pieni=$(kaskyja "$kansio/bench/qt/ulvera_pieni_qt")
ensimmainen=$(ULVERA_LOPETA_ENSIMMAISEEN_KUVAAN=1 kaskyja "$kansio/app/ulvera")
# A start that lives past its first frame renders the art and keeps it.
timeout 10 "$kansio/app/ulvera" >/dev/null 2>&1 || true
seuraava=$(ULVERA_LOPETA_ENSIMMAISEEN_KUVAAN=1 kaskyja "$kansio/app/ulvera")
awk -v p="$pieni" -v e="$ensimmainen" -v s="$seuraava" 'BEGIN {
  printf "pieni Qt-ohjelma        %6.1f M\n", p / 1e6
  printf "peli, ensimmäinen kerta %6.1f M  %.2f x\n", e / 1e6, e / p
  printf "peli, seuraavat kerrat  %6.1f M  %.2f x\n", s / 1e6, s / p
}'

echo "== Odotukset kuvien välillä (ulvera_ikkunapenkki)"
"$kansio/bench/qt/ulvera_ikkunapenkki" 2>/dev/null
