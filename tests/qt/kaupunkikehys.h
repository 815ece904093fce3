// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A running league for the panel tests, laid out as a new game lays it out: teams
// 1..4 in division 4, 5..8 in division 3 and so on, the schedule and the cup drawn.
// The first `pelaajia` teams are human with three fresh recruits each; the computer
// teams have one.

#include <string>

#include "../calendar/liigan_pohja.h"
#include "peli/peli.h"
#include "races/uusi_gladiaattori.h"

namespace ulvera::qt::testi {

inline void rakennaLiiga(Peli& peli, int pelaajia, int16_t kuukausi) {
  rakennaLiiganPohja(peli, pelaajia, kuukausi, [&peli, pelaajia](int16_t t) {
    Joukkue& j = peli.maailma.joukkueet[t];
    j.lkm = t <= pelaajia ? 3 : 1;
    for (int16_t g = 1; g <= j.lkm; ++g) uusiGladiaattori(peli, t, g);
  });
  peli.naytto.ikkuna = Ikkuna::Paa;
}

}  // namespace ulvera::qt::testi
