#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the figures of the README on this machine: simulated years and battles
# per second, the desktop game's start-up time and peak memory (at start and with a
# save loaded) under a virtual display, and the windows' figures (start-up
# instructions against a minimal Qt program, the waits between frames; see
# scripts/mittaa_ikkunat.sh). Builds an optimised build first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/valmistele.sh

paketit+=(xvfb xdotool valgrind)
asenna_puuttuvat
kansio=build-release
cmake -S . -B "$kansio" -G Ninja -DCMAKE_BUILD_TYPE=Release -DULVERA_QT=ON >/dev/null
cmake --build "$kansio" -j "$(nproc)"

tyo=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$tyo"' EXIT

echo "== Simulaattori: ulvera-sim --seed 1 --years 100 --players 4"
"$kansio/tools/sim/ulvera-sim" --seed 1 --years 100 --players 4 --json >"$tyo/sim.json"
python3 - "$tyo/sim.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
s = d["elapsed_ms"] / 1000
print(f"vuosia {len(d['seasons'])}, taisteluja {d['battles']}, {s:.2f} s: "
      f"{len(d['seasons']) / s:.0f} vuotta/s, {d['battles'] / s:.0f} taistelua/s, rikkeitä {len(d['violations'])}")
PY

echo "== Benchmarks"
"$kansio/bench/ulvera_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
  grep -E "median|Benchmark"

# The game under a virtual display: milliseconds to its first visible window, and
# its peak resident memory a moment later.
naytto=:97
Xvfb "$naytto" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
mittaa_peli() {
  local alku loppu pid
  alku=$(date +%s%N)
  DISPLAY=$naytto "$kansio/app/ulvera" "$@" >/dev/null 2>&1 &
  pid=$!
  # xdotool's own --sync waits half a second between looks; this looks every 10 ms.
  local yrityksia=0
  until DISPLAY=$naytto xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if ((++yrityksia > 6000)); then
      echo "peli ei avannut ikkunaa minuutissa" >&2
      kill "$pid" 2>/dev/null || true
      return 1
    fi
    sleep 0.01
  done
  loppu=$(date +%s%N)
  sleep 2
  echo "ensimmäinen ikkuna $(((loppu - alku) / 1000000)) ms, muistin huippu $(awk '/VmHWM/ {print $2, $3}' /proc/$pid/status)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
"$kansio/tools/sim/ulvera-sim" --seed 1 --years 3 --players 4 --save-dir "$tyo/tallennukset" >/dev/null
echo "== Peli käynnistyy:"
mittaa_peli
echo "== Peli käynnistyy ja avaa tallennuksen $(basename "$(ls "$tyo"/tallennukset/*.UL5 | tail -1)"):"
mittaa_peli "$(ls "$tyo"/tallennukset/*.UL5 | tail -1)"

scripts/mittaa_ikkunat.sh "$kansio"
