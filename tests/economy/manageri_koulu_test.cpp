// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/manageri_koulu.h"

#include <gtest/gtest.h>

#include "economy/koulu.h"
#include "manageri_kehys.h"

namespace ulvera {
namespace {

class Tietokoneenkoulu : public Managerikehys {
 protected:
  // Nine knights aged 30, 29, ... so the last slot is the youngest.
  void taysi(int16_t divisioona, int32_t rahat) {
    for (int16_t i = 0; i < maksimijoukkue; ++i) {
      Gladiaattori g = paljas("Ritari", 10, 10);
      g.ika = static_cast<int16_t>(30 - i);
      lisaa(g);
    }
    aseta(divisioona, rahat);
  }

  int ominaisuuksia(const Gladiaattori& g) const { return g.voima + g.nopeus + g.mana + g.kesto; }
  bool maksimeissa(const Gladiaattori& g) const {
    for (int i = 1; i <= 4; ++i) {
      if (alleRodunMaksimin(peli.luettelot, g, i)) return false;
    }
    return true;
  }
};

TEST_F(Tietokoneenkoulu, EiKoulutustaEhtojenUlkopuolella) {
  struct Tapaus {
    const char* nimi;
    int16_t divisioona, lkm;
    int32_t rahat;
  };
  const Tapaus tapaukset[] = {
      {"divisioona 3", 3, 9, 1000000},
      {"divisioona 4", 4, 9, 1000000},
      {"kahdeksan gladiaattoria", 1, 8, 1000000},
      {"5999 kr", 1, 9, 5999},
  };
  for (const auto& c : tapaukset) {
    SCOPED_TRACE(c.nimi);
    joukkue().lkm = 0;
    taysi(c.divisioona, c.rahat);
    joukkue().lkm = c.lkm;
    const Joukkue ennen = joukkue();
    tietokoneenKoulu(peli, t);
    EXPECT_EQ(joukkue(), ennen);
  }
}

// Division 1 trains the youngest to his race maxima before the next; injured
// gladiators and heroes too.
TEST_F(Tietokoneenkoulu, Divisioona1NuorimmatEnsin) {
  taysi(1, 6000);
  glad(9).loukkaantunut = 2;
  glad(9).sankari = 1;
  tietokoneenKoulu(peli, t);
  EXPECT_TRUE(maksimeissa(glad(9)));
  EXPECT_EQ(glad(9).kesto_nyt, glad(9).kesto);
  EXPECT_GT(ominaisuuksia(glad(8)), ominaisuuksia(paljas("Ritari", 10, 10)));
  EXPECT_EQ(ominaisuuksia(glad(1)), ominaisuuksia(paljas("Ritari", 10, 10)));
  EXPECT_LT(joukkue().rahat, 6000);
  EXPECT_GE(joukkue().rahat, 0);

  // Enough money for everybody: all nine end at their maxima.
  joukkue().lkm = 0;
  taysi(1, 10000000);
  tietokoneenKoulu(peli, t);
  for (int16_t g = 1; g <= maksimijoukkue; ++g) EXPECT_TRUE(maksimeissa(glad(g))) << g;
}

// Money is counted for each step: the step stops as soon as one is not covered.
TEST_F(Tietokoneenkoulu, MaksaaJokaisenAskeleen) {
  taysi(1, 6000);
  const Gladiaattori alussa = glad(9);
  tietokoneenKoulu(peli, t);
  int32_t maksettu = 0;
  for (int16_t g = 1; g <= maksimijoukkue; ++g) {
    const Gladiaattori& nyt = glad(g);
    const int arvot[] = {nyt.voima, nyt.nopeus, nyt.mana, nyt.kesto};
    const int alut[] = {alussa.voima, alussa.nopeus, alussa.mana, alussa.kesto};
    for (int i = 0; i < 4; ++i) {
      for (int v = alut[i]; v < arvot[i]; ++v) maksettu += 10 * v;
    }
  }
  EXPECT_EQ(joukkue().rahat, 6000 - maksettu);
}

// Division 2 trains once, in about half of the months, and only the youngest.
TEST_F(Tietokoneenkoulu, Divisioona2KerranPuolessaKuukausista) {
  int koulutettuja = 0;
  const int kertoja = 400;
  for (uint32_t siemen = 1; siemen <= kertoja; ++siemen) {
    joukkue().lkm = 0;
    taysi(2, 1000000);
    peli.noppa.kylva(siemen);
    tietokoneenKoulu(peli, t);
    const int lisays = ominaisuuksia(glad(9)) - ominaisuuksia(paljas("Ritari", 10, 10));
    ASSERT_LE(lisays, 1);
    for (int16_t g = 1; g < maksimijoukkue; ++g)
      EXPECT_EQ(ominaisuuksia(glad(g)), ominaisuuksia(paljas("Ritari", 10, 10)));
    koulutettuja += lisays;
  }
  EXPECT_NEAR(koulutettuja / double{kertoja}, 0.5, 0.08);
}

}  // namespace
}  // namespace ulvera
