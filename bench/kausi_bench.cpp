// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a whole: one month of a new game with one autopiloted player, and a
// whole year of four autopiloted players through the simulator.

#include <benchmark/benchmark.h>

#include "autopilotti.h"
#include "penkki.h"
#include "simulaatio.h"

namespace ulvera {
namespace {

// Far more commands than any month needs.
constexpr long askelraja = 200000;

void BM_Kuukausi(benchmark::State& state) {
  uint32_t siemen = 0;
  long taisteluja = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<Penkkipeli>(++siemen);
    // A failed start skips the benchmark and stops all further iterations rather than timing an
    // empty run.
    if (!aloitaAutopilottipeli(p->peli, p->esitys, 1, vaikeus_normaali)) {
      state.SkipWithError("no new game");
      break;
    }
    Autopilotti autopilotti(p->peli, p->esitys, 1);
    const int16_t kuukausi = p->peli.maailma.kuukausi;
    state.ResumeTiming();
    long askeleita = 0;
    // The timed part is only the autopilot's commands. It stops when the month number changes,
    // when a step returns false, or when the count reaches askelraja. Because the count is
    // pre-incremented, at most askelraja - 1 steps are counted.
    while (p->peli.maailma.kuukausi == kuukausi && autopilotti.askel() && ++askeleita < askelraja) {
    }
    state.PauseTiming();
    // An unchanged month means the step cap was hit or the autopilot stopped early, and either
    // makes the timing meaningless.
    if (p->peli.maailma.kuukausi == kuukausi) {
      state.SkipWithError("the month did not end");
      break;
    }
    taisteluja += autopilotti.taisteluja();
    // The game is destroyed while timing is paused, so teardown is not measured.
    p.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
  // kAvgIterations divides the summed battle count by the iteration count, giving battles per
  // month.
  state.counters["taisteluja"] =
      benchmark::Counter(static_cast<double>(taisteluja), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Kuukausi)->Iterations(50)->Unit(benchmark::kMillisecond);

// Each iteration simulates the whole year with a new seed (1, 2, ...), and everything is timed,
// setup included.
void BM_Vuosi(benchmark::State& state) {
  Simulaatioasetukset asetukset;
  asetukset.vuosia = 1;
  asetukset.pelaajia = 4;
  uint32_t siemen = 0;
  long taisteluja = 0;
  long rikkeita = 0;
  for (auto _ : state) {
    asetukset.siemen = ++siemen;
    const Simulaatiotulos tulos = simuloi(penkinLuettelot(), asetukset);
    taisteluja += tulos.taisteluja;
    // Rule breaks do not stop the run. Their counter stays a plain total over all iterations, not
    // an average.
    rikkeita += static_cast<long>(tulos.rikkeet.size());
    if (tulos.paattyi) {
      state.SkipWithError(tulos.paattyi->c_str());
      break;
    }
  }
  // Items are simulated years, so 10 iterations of one year report 10.
  state.SetItemsProcessed(state.iterations() * asetukset.vuosia);
  state.counters["taisteluja"] =
      benchmark::Counter(static_cast<double>(taisteluja), benchmark::Counter::kAvgIterations);
  state.counters["rikkeita"] = static_cast<double>(rikkeita);
}
BENCHMARK(BM_Vuosi)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ulvera
