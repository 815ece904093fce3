// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What most rules tests stand on: the catalogues, built once for the whole test
// program (they are constant, so no test can leave anything in them for the next),
// and a game over them whose questions a scripted presentation answers.

#include <cstdint>

#include "kulku/luetteloiden_rakennus.h"
#include "kulku/pelinkulku.h"
#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"

namespace ulvera {

inline const Luettelot& testiluettelot() {
  static const Luettelot valmiit = rakennaLuettelot();
  return valmiit;
}

// A test's game with the dice seeded by Siemen; a fixture takes it as a base.
template <uint32_t Siemen>
struct Testipeli {
  Testipeli() { kytkePelinkulku(peli); }
  SkriptattuEsitys esitys;
  Peli peli{testiluettelot(), esitys, Siemen};
};

}  // namespace ulvera
