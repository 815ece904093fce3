// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A running league laid out as a new game lays it out: teams 1..4 in division 4,
// 5..8 in division 3 and so on. The first teams are human; every team has one
// gladiator paid 40 kr, so each can end its turn.

#include <gtest/gtest.h>

#include <string>

#include "liigan_pohja.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {

// The team's one gladiator, "Taistelija" of race t, paid 40 kr.
inline void yksiTaistelija(Peli& peli, int16_t t) {
  Joukkue& j = peli.maailma.joukkueet[t];
  j.lkm = 1;
  Gladiaattori& g = j.gladiaattorit[1];
  g.nimi.aseta("Taistelija");
  g.rotu = t;
  g.kesto = g.kesto_nyt = 20;
  g.ika = 25;
  g.palkka = 40;
}

class Liigakehys : public ::testing::Test, public Testipeli<7> {
 protected:
  void rakenna(int pelaajia, int16_t kuukausi) {
    rakennaLiiganPohja(peli, pelaajia, kuukausi, [this](int16_t t) { yksiTaistelija(peli, t); });
    peli.vuoro.koodi = Ruutu::Kaupunki;
  }

  Joukkue& joukkue(int16_t t) { return peli.maailma.joukkueet[t]; }

  std::vector<std::string> viestit() const { return esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti); }
  std::vector<std::string> valinnat() const { return esitys.tekstitLajia(SkriptattuEsitys::Laji::Valinta); }
};

}  // namespace ulvera
