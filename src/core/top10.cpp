// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/top10.h"

#include <algorithm>
#include <array>

#include "core/maailma.h"

namespace ulvera {
namespace {

constexpr int top10_rivit = 10;
constexpr float valittu_merkki = -99.0F;

bool ylempanaSarjassa(const Joukkue& a, const Joukkue& b) {
  // For two gladiators of one team this is false, so an equal value never displaces an earlier
  // slot.
  return a.divisioona < b.divisioona || (a.divisioona == b.divisioona && a.sija < b.sija);
}

template <typename F>
void kaikilleGladiaattoreille(Maailma& maailma, F&& tee) {
  for (int16_t t = 1; t <= joukkueita; ++t) {
    for (int16_t g = 1; g <= maailma.joukkueet[t].lkm; ++g) tee(t, g, maailma.joukkueet[t].gladiaattorit[g]);
  }
}

}  // namespace

std::vector<Top10Rivi> valitseTop10(Maailma& maailma, const std::function<float(const Gladiaattori&)>& arvo) {
  int gladiaattoreita = 0;
  kaikilleGladiaattoreille(maailma, [&](int16_t, int16_t, Gladiaattori& g) {
    g.lajittelu = arvo(g);
    ++gladiaattoreita;
  });

  // Marked apart from lajittelu so that no value, however low, is picked twice.
  std::array<std::array<bool, maksimijoukkue + 1>, joukkueita + 1> otettu{};
  std::vector<Top10Rivi> rivit;
  // Each pass picks one gladiator not yet picked, so the loop ends once ten, or all of them, are
  // listed.
  while (static_cast<int>(rivit.size()) < std::min(top10_rivit, gladiaattoreita)) {
    Top10Rivi paras;
    kaikilleGladiaattoreille(maailma, [&](int16_t t, int16_t g, const Gladiaattori& glad) {
      if (otettu[t][g]) return;
      // The first unpicked gladiator seeds the pass; a later one wins only with a higher value, or
      // with an equal value and a team higher in the standings: at 3 each, division 1 place 1
      // beats division 1 place 2.
      const bool parempi = paras.joukkue == 0 || glad.lajittelu > paras.arvo ||
                           (glad.lajittelu == paras.arvo &&
                            ylempanaSarjassa(maailma.joukkueet[t], maailma.joukkueet[paras.joukkue]));
      if (parempi) paras = {t, g, glad.lajittelu};
    });
    otettu[paras.joukkue][paras.paikka] = true;
    // Written after the pick; selection reads otettu, so the -99 never affects later passes.
    maailma.joukkueet[paras.joukkue].gladiaattorit[paras.paikka].lajittelu = valittu_merkki;
    rivit.push_back(paras);
  }
  return rivit;
}

}  // namespace ulvera
