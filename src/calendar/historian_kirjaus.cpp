// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/historian_kirjaus.h"

#include <algorithm>

#include "calendar/cup.h"
#include "calendar/sarjataulukko.h"

namespace ulvera {
namespace {

// Rank 1..4 of the team in its division's table.
int16_t sijoitus(const Sarjataulukot& taulukot, int16_t divisioona, int16_t joukkue) {
  // Scans ranks 1..sijoja of the division's column of the sorted tables; a team not found there
  // gives rank 0.
  for (int16_t sija = 1; sija <= sijoja; ++sija) {
    if (taulukot[sija][divisioona] == joukkue) return sija;
  }
  return 0;
}

// Adds each gladiator's best skill over slots 1..lkm; slot 0 is never counted.
int32_t taitosumma(const Joukkue& j) {
  int32_t summa = 0;
  for (int16_t g = 1; g <= j.lkm; ++g) summa += parasTaito(j.gladiaattorit[static_cast<std::size_t>(g)]);
  return summa;
}

// The year's kills of the roster, slots 1..lkm, summed in 32 bits.
int32_t vuodenKaadot(const Joukkue& j) {
  int32_t kaadot = 0;
  for (int16_t g = 1; g <= j.lkm; ++g) kaadot += j.gladiaattorit[static_cast<std::size_t>(g)].vuoden_kaadot;
  return kaadot;
}

// The last cup round the team stood in; the winner's mark beyond them.
int16_t cupkierrosLoppuun(const Maailma& m, int16_t joukkue) {
  // The winner returns cup_voitettu without a scan. Otherwise rounds are searched from the final
  // downward, so the deepest round holding the team wins. Example: a team out in round 2 stands in
  // rounds 1 and 2 and gets 2; a team on no side gets 0.
  if (m.joukkue(joukkue).cupmestari != 0) return cup_voitettu;
  for (int16_t kierros = cupkierroksia; kierros >= 1; --kierros) {
    for (int16_t ottelu = 1; ottelu <= cupotteluja(kierros); ++ottelu) {
      if (m.cupkaavio[1][ottelu][kierros] == joukkue || m.cupkaavio[2][ottelu][kierros] == joukkue)
        return kierros;
    }
  }
  return 0;
}

// The month's snapshot of team t; its rank comes from the sorted tables, not from the raw order.
Kuukausikirjaus kuukausikirjaus(const Maailma& m, const Sarjataulukot& taulukot, int16_t t) {
  const Joukkue& j = m.joukkue(t);
  return {m.vuosi,       m.kuukausi, j.divisioona,   sijoitus(taulukot, j.divisioona, t),
          j.sarjavoitot, j.rahat,    j.tyytyvaisyys, j.lkm,
          taitosumma(j)};
}

}  // namespace

// Takes the largest value over every row from kyky_hyokkays to kyky_torjunta; the start of 0 means
// the result is never below 0.
int16_t parasTaito(const Gladiaattori& gladiaattori) {
  int16_t paras = 0;
  for (std::size_t rivi = kyky_hyokkays; rivi <= kyky_torjunta; ++rivi) {
    paras =
        std::max(paras, *std::max_element(gladiaattori.kyky[rivi].begin(), gladiaattori.kyky[rivi].end()));
  }
  return paras;
}

// Only the last entry is compared, so a rewrite of the same year and month replaces it. This holds
// only while months are written in order.
void kirjaaKuukausi(Historia& historia, const Maailma& maailma) {
  const Sarjataulukot taulukot = jarjestetytTaulukot(maailma);
  for (int16_t t = 1; t <= joukkueita; ++t) {
    std::vector<Kuukausikirjaus>& kirjatut = historia.joukkue(t).kuukaudet;
    const Kuukausikirjaus uusi = kuukausikirjaus(maailma, taulukot, t);
    if (!kirjatut.empty() && kirjatut.back().vuosi == uusi.vuosi &&
        kirjatut.back().kuukausi == uusi.kuukausi) {
      kirjatut.back() = uusi;
    } else {
      kirjatut.push_back(uusi);
    }
  }
}

// The champion flag is set only for rank 1 of division 1.
void kirjaaVuodenLoppu(Historia& historia, const Maailma& maailma) {
  const Sarjataulukot taulukot = jarjestetytTaulukot(maailma);
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Joukkue& j = maailma.joukkue(t);
    const int16_t sija = sijoitus(taulukot, j.divisioona, t);
    historia.joukkue(t).vuodet.push_back({maailma.vuosi, j.divisioona, sija, j.sarjavoitot,
                                          j.divisioona == 1 && sija == 1, cupkierrosLoppuun(maailma, t),
                                          vuodenKaadot(j)});
  }
}

}  // namespace ulvera
