#pragma once
// A running league for the panel tests, laid out as a new game lays it out: teams
// 1..4 in division 4, 5..8 in division 3 and so on, the schedule and the cup drawn.
// The first `pelaajia` teams are human with three fresh recruits each; the computer
// teams have one.

#include <string>

#include "calendar/cup.h"
#include "calendar/sarja.h"
#include "core/peli.h"
#include "races/uusi_gladiaattori.h"

namespace ulvera::qt::testi {

inline void rakennaLiiga(Peli& peli, int pelaajia, int16_t kuukausi) {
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
    j.lkm = t <= pelaajia ? 3 : 1;
    for (int16_t g = 1; g <= j.lkm; ++g) uusiGladiaattori(peli, t, g);
  }
  rakennaSarjapaikat(m);
  rakennaOtteluohjelma(m);
  arvoCup(peli);
  m.nykyjoukkue = 1;
  m.nykyglad = 1;
  peli.naytto.ikkuna = Ikkuna::Paa;
}

}  // namespace ulvera::qt::testi
