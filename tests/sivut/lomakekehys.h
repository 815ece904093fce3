// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small league for the sheet tests: team 3 is the human team whose turn it is,
// with three gladiators; team 4 is a computer team with two; team 5 is empty.

#include <gtest/gtest.h>

#include <string_view>

#include "../ui/nakyva.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "races/rodut.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {

inline Gladiaattori tavallinen(std::string_view nimi, int16_t rotu) {
  Gladiaattori g;
  g.nimi.aseta(nimi);
  g.rotu = rotu;
  g.voima = g.nopeus = g.mana = g.mana_nyt = 10;
  g.kesto = g.kesto_nyt = 20;
  g.lahiase = 1;
  g.heittoase_laji = 5;
  g.ika = 24;
  g.palkka = 120;
  g.ammukset = 20;
  return g;
}

class Lomakekehys : public ::testing::Test, public Testipeli<1> {
 protected:
  static constexpr int16_t oma = 3;
  static constexpr int16_t kone = 4;
  static constexpr int16_t tyhja = 5;

  Lomakekehys() {
    Maailma& m = peli.maailma;
    m.kaynnissa = true;
    m.kuukausi = 1;
    m.vuosi = 900;
    m.kuukauden_rotu = rotunro::ritari;
    Joukkue& j = m.joukkueet[oma];
    j.nimi.aseta("Karhut");
    j.rahat = 1500;
    j.lkm = 3;
    j.gladiaattorit[1] = tavallinen("Borin", rotunro::kaapio);
    j.gladiaattorit[2] = tavallinen("Ace", rotunro::orkki);
    j.gladiaattorit[3] = tavallinen("Galadion", rotunro::haltia);
    Joukkue& k = m.joukkueet[kone];
    k.tietokone = 1;
    k.nimi.aseta("Sudet");
    k.lkm = 2;
    k.gladiaattorit[1] = tavallinen("Crane", rotunro::peikko);
    k.gladiaattorit[2] = tavallinen("Drake", rotunro::goblin);
    m.joukkueet[tyhja].tietokone = 1;
    m.nykyjoukkue = oma;
    m.nykyglad = 1;
    m.vastustaja = kone;
    peli.vuoro.koodi = Ruutu::Kaupunki;
  }

  Gladiaattori& glad(int16_t joukkue, int16_t paikka) { return peli.maailma.joukkueet[joukkue].gladiaattorit[paikka]; }
  // A label of the sheet as the player sees it now.
  const Label& c(std::size_t indeksi) { return nakyvaNaytto(peli).lomake.cotsikot[indeksi]; }
};

}  // namespace ulvera
