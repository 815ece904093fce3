// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/pelinkulku.h"

#include "kulku/automaattitallennus.h"
#include "kulku/uusi_peli.h"
#include "peli/peli.h"

namespace ulvera {

// Stores the autosave and new-game functions in peli.kulku, where the rules reach them later.
void kytkePelinkulku(Peli& peli) {
  peli.kulku.automaattitallennus = automaattitallennus;
  peli.kulku.uusi_peli = aloitaUusiPeli;
}

}  // namespace ulvera
