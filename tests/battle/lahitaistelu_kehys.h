// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small battle for the attack, missile and tactics tests: team 1 (human, side 1)
// and team 2 (computer, side 2) with four gladiators each, none of them on the
// arena until a test places him. Team 1's slot 1 acts.

#include <gtest/gtest.h>

#include <string_view>

#include "battle/areena.h"
#include "core/luettelot.h"
#include "core/noppa.h"
#include "peli/peli.h"
#include "races/rodut.h"
#include "ui/skriptattu_esitys.h"
#include "siemen.h"
#include "../testipeli.h"

namespace ulvera {

class Taistelukehys : public ::testing::Test, public Testipeli<1> {
 protected:
  static constexpr int16_t oma = 1;
  static constexpr int16_t kone = 2;

  Taistelukehys() {
    Maailma& m = peli.maailma;
    m.kaynnissa = true;
    m.kuukauden_rotu = rotunro::peikko;  // nobody's race unless a test says so
    joukkue(oma, "Karhut", 0, {"Borin", "Ace", "Cid", "Dan"});
    joukkue(kone, "Sudet", 1, {"Crane", "Drake", "Eno", "Fax"});
    m.taistelu.taistelupuolet = {0, oma, kone};
    m.nykyjoukkue = oma;
    m.nykyglad = 1;
    m.vastustaja = kone;
    peli.vuoro.koodi = Ruutu::Taistelu;
    peli.vuoro.ok_odottaa = false;
  }

  Gladiaattori& g(int16_t t, int16_t s) { return peli.maailma.joukkueet[t].gladiaattorit[s]; }

  // Puts the gladiator on the arena at his formation place (his slot) and square.
  Gladiaattori& aseta(int16_t t, int16_t s, int x, int y) {
    Gladiaattori& gl = g(t, s);
    gl.valittu = 1;
    gl.paikka_x = static_cast<int16_t>(x);
    gl.paikka_y = static_cast<int16_t>(y);
    peli.maailma.joukkueet[t].muodostelma[static_cast<std::size_t>(s)] = s;
    return gl;
  }

  // Figure index of a placed gladiator.
  int hahmo(int16_t t, int16_t s) const { return hahmoindeksi(peli.maailma, t, s); }
  const Efektikuva& efekti(int16_t t, int16_t s) const {
    return peli.naytto.areena.ef[static_cast<std::size_t>(hahmo(t, s))];
  }

  void kylva(uint32_t s) { peli.noppa.kylva(s); }

 private:
  void joukkue(int16_t t, std::string_view nimi, int16_t tietokone,
               std::initializer_list<std::string_view> nimet) {
    Joukkue& j = peli.maailma.joukkueet[t];
    j.nimi.aseta(nimi);
    j.tietokone = tietokone;
    j.lkm = static_cast<int16_t>(nimet.size());
    int16_t s = 1;
    for (const std::string_view n : nimet) {
      Gladiaattori& gl = j.gladiaattorit[s++];
      gl.nimi.aseta(n);
      gl.rotu = rotunro::ritari;
      gl.voima = gl.nopeus = gl.mana = 10;
      gl.kesto = gl.kesto_nyt = 20;
      gl.paikka_x = gl.paikka_y = poissa_areenalta;
    }
  }
};

}  // namespace ulvera
