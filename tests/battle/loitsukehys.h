// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spell battles: Borin (team 1, human) and Ace on one side, Crane and Drake
// (team 2, computer) far away on the other. Borin acts and knows the spells a
// test teaches him; everyone has mana to spare.

#include <gtest/gtest.h>

#include <string>

#include "../battle/lahitaistelu_kehys.h"
#include "battle/vuorot.h"
#include "magic/loitsukirja.h"

namespace ulvera {

// Spell numbers of the catalogue used by the tests.
namespace loitsunro {
inline constexpr int16_t haava = 1, valovasama = 3, tosi_terveys = 11, auttava_kasi = 7, tosi_panssari = 16,
                         sateensuoja = 13, nikotuskohtaus = 18, voiman_tunto = 20, tervalatakko = 24,
                         loitsutuho = 26, ikava_vampyrismi = 29, lieva_manaimu = 34, tosi_manaimu = 38,
                         janiksenkapala = 40, paha_silma = 44, synkka_tuomio = 6, henkinen = 8;
}

class Loitsukehys : public Taistelukehys {
 protected:
  Loitsukehys() {
    for (const int16_t t : {oma, kone}) {
      for (int16_t s = 1; s <= 2; ++s) {
        Gladiaattori& gl = aseta(t, s, 2 * s, t == oma ? 1 : 8);
        gl.mana = 40;
        gl.mana_nyt = 30;
      }
    }
  }

  Gladiaattori& aseta(int16_t t, int16_t s, int x, int y) { return Taistelukehys::aseta(t, s, x, y); }

 public:  // the refusal tables set their cases up through these
  Gladiaattori& borin() { return g(oma, 1); }
  Gladiaattori& ace() { return g(oma, 2); }
  Gladiaattori& crane() { return g(kone, 1); }
  Gladiaattori& drake() { return g(kone, 2); }


 protected:
  void opeta(int16_t paikka, int16_t loitsu, int16_t taito) { borin().loitsut[paikka] = {0, loitsu, taito}; }

  // Borin's spell button and, when a target is given, the click on it.
  void loitsi(int i) { loitsiNappi(peli, i); }
  void klikkaa(int16_t t, int16_t s) { hahmoaKlikattu(peli, hahmo(t, s)); }

  std::vector<std::string> viestit() const { return esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti); }
  const std::string& kommentti() const { return peli.naytto.teksti; }
  bool okNakyy() const { return peli.vuoro.ok_odottaa; }

  // A seed whose first n rolls of 1..100 are each at most `enintaan`.
  static uint32_t matalat(int n, int enintaan) {
    return siemenJolle([n, enintaan](Noppa& d) {
      for (int i = 0; i < n; ++i) {
        if (d.noppa(100) > enintaan) return false;
      }
      return true;
    });
  }
};

}  // namespace ulvera
