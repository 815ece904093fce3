// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One computer team (team 5) for the manager tests, its division and money set by
// each test, and gladiators built to be quick or strong.

#include <gtest/gtest.h>

#include <string_view>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "economy/varusteet.h"
#include "races/rodut.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {

// No equipment at all: the fist, no missile weapon, "Vaatteet", no spells.
inline Gladiaattori paljas(std::string_view nimi, int16_t voima, int16_t nopeus, int16_t mana = 10) {
  Gladiaattori g;
  g.nimi.aseta(nimi);
  g.rotu = rotunro::ritari;
  g.voima = voima;
  g.nopeus = nopeus;
  g.mana = g.mana_nyt = mana;
  g.kesto = g.kesto_nyt = 15;
  g.lahiase = 1;
  g.ika = 25;
  g.palkka = 30;
  return g;
}

class Managerikehys : public ::testing::Test, public Testipeli<1> {
 protected:
  static constexpr int16_t t = 5;

  Managerikehys() {
    Joukkue& j = joukkue();
    j.tietokone = 1;
    j.nimi.aseta("Sudet");
    j.divisioona = 1;
  }

  Joukkue& joukkue() { return peli.maailma.joukkueet[t]; }
  Gladiaattori& glad(int16_t paikka) { return joukkue().gladiaattorit[paikka]; }

  int16_t lisaa(const Gladiaattori& g) {
    Joukkue& j = joukkue();
    j.gladiaattorit[++j.lkm] = g;
    return j.lkm;
  }

  void aseta(int16_t divisioona, int32_t rahat) {
    joukkue().divisioona = divisioona;
    joukkue().rahat = rahat;
  }

  int16_t hinta(int16_t laji, int16_t rivi) const { return esineenHinta(peli.luettelot, laji, rivi); }
};

}  // namespace ulvera
