// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks share: the catalogues, built once, and an arena battle of two
// random teams ready for its first OK.

#include <cstdint>
#include <memory>

#include "../tests/battle/satunnaiset_joukkueet.h"
#include "battle/areena.h"
#include "kulku/luetteloiden_rakennus.h"
#include "kulku/pelinkulku.h"
#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"

namespace ulvera {

inline const Luettelot& penkinLuettelot() {
  static const Luettelot valmiit = rakennaLuettelot();
  return valmiit;
}

// A game of its own per run; the world is large, so it lives on the heap.
struct Penkkipeli {
  explicit Penkkipeli(uint32_t siemen) : peli(penkinLuettelot(), esitys, siemen) { kytkePelinkulku(peli); }
  SkriptattuEsitys esitys;
  Peli peli;
};

// Team 1 ("Vasemmat") against team 2 ("Oikeat") in a league month, the battle set up
// and waiting for its first OK. Both teams are the computer's; a benchmark makes one
// human where it needs.
inline std::unique_ptr<Penkkipeli> taisteluValmiina(uint32_t siemen, bool vasemmatIhminen) {
  auto p = std::make_unique<Penkkipeli>(siemen);
  Maailma& m = p->peli.maailma;
  m.kaynnissa = true;
  m.kuukausi = 2;
  m.vuosi = 900;
  arvoSatunnainenJoukkue(p->peli, 1);
  arvoSatunnainenJoukkue(p->peli, 2);
  if (vasemmatIhminen) m.joukkueet[1].tietokone = 0;
  aloitaTaistelu(p->peli, 1, 2);
  return p;
}

}  // namespace ulvera
