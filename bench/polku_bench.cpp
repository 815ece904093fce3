// SPDX-License-Identifier: GPL-3.0-or-later
// The path finder on a freshly set-up arena: one distance search, and one whole
// step decision of a computer gladiator (six searches, the choice and the step).

#include <benchmark/benchmark.h>

#include "battle/polku.h"
#include "battle/vuorot.h"
#include "penkki.h"

namespace ulvera {
namespace {

constexpr uint32_t arenan_siemen = 1;

// The first gladiator of Oikeat (side 2, who acts first) is the actor; he is far
// from every enemy, so his decision is a step, not a blow.
void oikeatToimivat(Peli& peli) {
  Maailma& m = peli.maailma;
  m.nykyjoukkue = 2;
  m.vastustaja = 1;
  m.nykyglad = m.joukkueet[2].muodostelma[1];
  m.taistelu.aloitus_odottaa = 0;
  // A quick round keeps the turn with the actor: the pass after his step does nothing.
  m.taistelu.pikakierros = 1;
  peli.vuoro.ok_odottaa = false;
}

Sijainti paikka(const Maailma& m, int16_t joukkue, int16_t glad) {
  const Gladiaattori& g = m.joukkueet[joukkue].gladiaattorit[glad];
  return {g.paikka_x, g.paikka_y};
}

void BM_Etaisyys(benchmark::State& state) {
  auto p = taisteluValmiina(arenan_siemen, false);
  Peli& peli = p->peli;
  oikeatToimivat(peli);
  const Maailma& m = peli.maailma;
  const Sijainti vihollinen = paikka(m, 1, m.joukkueet[1].muodostelma[1]);
  const Sijainti toimija = paikka(m, 2, m.nykyglad);
  Etaisyyskartta kartta{};
  int matka = 0;
  for (auto _ : state) {
    matka = etaisyys(m, 2, vihollinen, toimija, kartta);
    benchmark::DoNotOptimize(matka);
    benchmark::ClobberMemory();
  }
  state.counters["askelia"] = matka;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Etaisyys);

// The step moves the actor and rolls the dice, so the world, the screen and the dice
// go back to the set-up before every decision, outside the timing.
void BM_HaePolku(benchmark::State& state) {
  auto p = taisteluValmiina(arenan_siemen, false);
  Peli& peli = p->peli;
  oikeatToimivat(peli);
  const Maailma alkuMaailma = peli.maailma;
  const Naytto alkuNaytto = peli.naytto;
  const Noppa alkuNoppa = peli.noppa;
  const Sijainti alussa = paikka(alkuMaailma, 2, alkuMaailma.nykyglad);
  for (auto _ : state) {
    state.PauseTiming();
    peli.maailma = alkuMaailma;
    peli.naytto = alkuNaytto;
    peli.noppa = alkuNoppa;
    state.ResumeTiming();
    haePolku(peli);
    benchmark::ClobberMemory();
  }
  const Sijainti lopussa = paikka(peli.maailma, 2, peli.maailma.nykyglad);
  if (lopussa.x == alussa.x && lopussa.y == alussa.y) state.SkipWithError("the actor did not step");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HaePolku);

}  // namespace
}  // namespace ulvera
