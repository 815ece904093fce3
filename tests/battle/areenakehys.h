// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A battle between two small teams for the arena, turn and movement tests: team 1
// (side 1, "Karhut") and team 2 (side 2, "Sudet"), both human unless a test makes
// one computer-managed. Each test picks the formation places it needs.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string_view>

#include "battle/areena.h"
#include "siemen.h"
#include "core/luettelot.h"
#include "core/noppa.h"
#include "peli/peli.h"
#include "races/rodut.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {

class Areenakehys : public ::testing::Test, public Testipeli<7> {
 protected:
  static constexpr int16_t karhut = 1;
  static constexpr int16_t sudet = 2;

  Areenakehys() {
    Maailma& m = peli.maailma;
    m.kaynnissa = true;
    m.kuukausi = 2;  // a league month
    m.vuosi = 900;
    m.kuukauden_rotu = rotunro::ritari;
    joukkue(karhut, "Karhut", 3, {"Borin", "Ace", "Galadion", "Hugo", "Ivar", "Jaska", "Kalle"});
    joukkue(sudet, "Sudet", 2, {"Crane", "Drake", "Eetu", "Frode", "Gusti", "Heikki", "Olli"});
  }

  void joukkue(int16_t t, std::string_view nimi, int16_t divisioona, std::initializer_list<std::string_view> nimet) {
    Joukkue& j = peli.maailma.joukkueet[t];
    j.nimi.aseta(nimi);
    j.divisioona = divisioona;
    for (std::string_view n : nimet) {
      Gladiaattori& g = j.gladiaattorit[++j.lkm];
      g.nimi.aseta(n);
      g.rotu = rotunro::orkki;
      g.voima = g.nopeus = 10;
      g.kesto = g.kesto_nyt = 20;
      g.lahiase = 1;
      g.ammukset = 20;
    }
  }

  // Slots 1, 2, ... take the given places in order; the others stay out.
  void muodostelma(int16_t t, std::initializer_list<int16_t> paikat) {
    Joukkue& j = peli.maailma.joukkueet[t];
    int16_t g = 0;
    for (int16_t p : paikat) {
      ++g;
      j.muodostelma[p] = g;
      j.gladiaattorit[g].valittu = 1;
    }
  }

  Gladiaattori& glad(int16_t t, int16_t g) { return peli.maailma.joukkueet[t].gladiaattorit[g]; }
  Gladiaattori& toimija() { return glad(peli.maailma.nykyjoukkue, peli.maailma.nykyglad); }
  int16_t toimijanPaikka() { return muodostelmapaikka(peli.maailma.joukkueet[peli.maailma.nykyjoukkue], peli.maailma.nykyglad); }

  // Puts gladiator (t, g) on the square, figure included.
  void ruutuun(int16_t t, int16_t g, int16_t x, int16_t y) {
    glad(t, g).paikka_x = x;
    glad(t, g).paikka_y = y;
    siirraKuva(peli, t, g);
  }

  // Makes (t, g) the actor of a running battle with OK hidden.
  void vuoroon(int16_t t, int16_t g) {
    Maailma& m = peli.maailma;
    m.nykyjoukkue = t;
    m.vastustaja = t == karhut ? sudet : karhut;
    m.nykyglad = g;
    m.taistelu.aloitus_odottaa = 0;
    peli.vuoro.ok_odottaa = false;
  }
};

}  // namespace ulvera
