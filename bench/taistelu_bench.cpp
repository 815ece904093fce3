// SPDX-License-Identifier: GPL-3.0-or-later
// One arena battle fought to its end: Vasemmat is human and plays by quick rounds,
// Oikeat is the computer's. Every iteration is a new battle of its own seed.

#include <benchmark/benchmark.h>

#include "battle/vuorot.h"
#include "penkki.h"

namespace ulvera {
namespace {

// Far more commands than any battle takes; a battle that needs them is stuck.
constexpr int komentoraja = 100000;

void BM_Taistelu(benchmark::State& state) {
  uint32_t siemen = 0;
  long kierroksia = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto p = taisteluValmiina(++siemen, true);
    Peli& peli = p->peli;
    state.ResumeTiming();
    int komentoja = 0;
    while (peli.maailma.taistelu.voittaja == 0 && ++komentoja < komentoraja) {
      if (okOdottaa(peli)) {
        taisteluOk(peli);
      } else {
        pikakierros(peli);
      }
    }
    state.PauseTiming();
    if (peli.maailma.taistelu.voittaja == 0) {
      state.SkipWithError("a battle did not end");
      break;
    }
    kierroksia += peli.maailma.kierros;
    p.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["kierroksia"] =
      benchmark::Counter(static_cast<double>(kierroksia), benchmark::Counter::kAvgIterations);
}
// A fixed count keeps the seeds, and so the battles fought, the same on every run.
BENCHMARK(BM_Taistelu)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ulvera
