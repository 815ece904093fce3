// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/maailma.h"

namespace ulvera {

// Team 0, the scratch team, is never searched.
int16_t ensimmainenJoukkue(const Maailma& maailma, int16_t tietokone) {
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (maailma.joukkueet[t].tietokone == tietokone) return t;
  }
  return 0;
}

// Counts the teams whose tietokone is 0; team 0 is not included.
int16_t ihmispelaajia(const Maailma& maailma) {
  int16_t maara = 0;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (maailma.joukkueet[t].tietokone == 0) ++maara;
  }
  return maara;
}

}  // namespace ulvera
