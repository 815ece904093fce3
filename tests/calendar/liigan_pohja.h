// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The league as a new game lays it out, for tests: teams 1..4 in division 4, 5..8
// in division 3 and so on, "Joukkue 1".."Joukkue 16", 3000 kr and a content board
// each, the first `pelaajia` human; the schedule and the cup drawn; team 1's turn.
// The caller gives each team its gladiators, in team order, before the cup's draw.

#include <functional>
#include <string>

#include "calendar/cup.h"
#include "calendar/sarja.h"
#include "peli/peli.h"

namespace ulvera {

inline void rakennaLiiganPohja(Peli& peli, int pelaajia, int16_t kuukausi,
                               const std::function<void(int16_t joukkue)>& gladiaattorit) {
  Maailma& m = peli.maailma;
  m.kaynnissa = true;
  m.vuosi = 900;
  m.kuukausi = kuukausi;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    Joukkue& j = m.joukkueet[t];
    j.nimi.aseta("Joukkue " + std::to_string(t));
    j.tietokone = t <= pelaajia ? 0 : 1;
    j.divisioona = static_cast<int16_t>(4 - (t - 1) / 4);
    j.sija = static_cast<int16_t>(4 * (5 - j.divisioona) + 1 - t);
    j.rahat = 3000;
    j.tyytyvaisyys = 70;
    gladiaattorit(t);
  }
  rakennaSarjapaikat(m);
  rakennaOtteluohjelma(m);
  arvoCup(peli);
  m.nykyjoukkue = 1;
  m.nykyglad = 1;
}

}  // namespace ulvera
