// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/polku.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "lahitaistelu_kehys.h"

namespace ulvera {
namespace {

// Borin (team 1, computer-controlled here) looks for Sudet. The turn loop is marked
// running, so a pass only raises its flag.
class Polku : public Taistelukehys {
 protected:
  Polku() { peli.maailma.taistelu.vuoro_silmukassa = 1; }

  int matka(int16_t vihollinen) {
    const Gladiaattori& e = g(kone, vihollinen);
    const Gladiaattori& b = g(oma, 1);
    Etaisyyskartta kartta{};
    return etaisyys(peli.maailma, oma, {e.paikka_x, e.paikka_y}, {b.paikka_x, b.paikka_y}, kartta);
  }
  bool ohitettiin() const { return peli.maailma.taistelu.vuoro_pyydetty != 0; }
  std::pair<int, int> paikka(int16_t t, int16_t s) { return {g(t, s).paikka_x, g(t, s).paikka_y}; }
};

TEST_F(Polku, EtaisyysKahdeksaanSuuntaan) {
  struct Tapaus {
    int ax, ay, vx, vy, matka;
  };
  const Tapaus tapaukset[] = {{3, 2, 3, 7, 5}, {3, 2, 4, 3, 1}, {0, 0, 6, 9, 9}, {6, 0, 0, 0, 6}};
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(testing::Message() << t.ax << "," << t.ay << " -> " << t.vx << "," << t.vy);
    aseta(oma, 1, t.ax, t.ay);
    aseta(kone, 1, t.vx, t.vy);
    EXPECT_EQ(matka(1), t.matka);
  }
}

// Reaching an enemy across the arena's corners and edges, walled in by the three
// team-mates or let out between them.
TEST_F(Polku, VihollinenTavoitettavissaReunoillaJaKulmissa) {
  struct Tapaus {
    std::pair<int, int> toimija;
    std::array<std::pair<int, int>, 3> omat;
    std::pair<int, int> vihollinen;
    bool tavoitettavissa;
  };
  const Tapaus tapaukset[] = {
      {{0, 9}, {{{0, 8}, {1, 8}, {1, 9}}}, {6, 9}, false},
      {{6, 0}, {{{5, 0}, {5, 1}, {6, 1}}}, {0, 1}, false},
      {{6, 9}, {{{5, 8}, {6, 8}, {5, 9}}}, {0, 0}, false},
      {{6, 7}, {{{5, 6}, {6, 6}, {5, 7}}}, {0, 9}, true},
      {{6, 8}, {{{5, 7}, {6, 7}, {5, 8}}}, {0, 0}, true},
      {{3, 7}, {{{2, 6}, {3, 6}, {4, 6}}}, {4, 8}, true},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(testing::Message() << t.toimija.first << "," << t.toimija.second);
    aseta(oma, 1, t.toimija.first, t.toimija.second);
    for (int16_t s = 2; s <= 4; ++s) {
      const auto [x, y] = t.omat[static_cast<std::size_t>(s - 2)];
      aseta(oma, s, x, y);
    }
    aseta(kone, 1, t.vihollinen.first, t.vihollinen.second);
    EXPECT_EQ(vihollinenTavoitettavissa(peli.maailma), t.tavoitettavissa);
  }
}

TEST_F(Polku, OmatPystyssaOlevatEstavatMakaavatEivat) {
  aseta(oma, 1, 5, 5);
  aseta(kone, 1, 0, 0);
  aseta(oma, 2, 1, 0);
  aseta(oma, 3, 0, 1);
  aseta(oma, 4, 1, 1);
  aseta(kone, 2, 3, 3).kesto_nyt = 0;  // a lying enemy on the way is no obstacle
  EXPECT_EQ(matka(1), 0);

  haePolku(peli);
  EXPECT_TRUE(ohitettiin());
  EXPECT_EQ(paikka(oma, 1), std::make_pair(5, 5));

  g(oma, 4).kesto_nyt = 0;  // the wall opens where a team-mate lies
  EXPECT_EQ(matka(1), 5);
}

TEST_F(Polku, ViereinenLyodaanMuutenAstutaanLahemmas) {
  aseta(oma, 1, 3, 5);
  aseta(kone, 1, 3, 2);
  haePolku(peli);
  EXPECT_EQ(paikka(oma, 1).second, 4);
  EXPECT_EQ(matka(1), 2);
  EXPECT_TRUE(ohitettiin());

  peli.maailma.taistelu.vuoro_pyydetty = 0;
  aseta(oma, 1, 3, 3);
  haePolku(peli);
  EXPECT_EQ(peli.naytto.teksti.rfind("Borin hyökkää aseenaan Nyrkki", 0), 0U) << peli.naytto.teksti;
  EXPECT_EQ(paikka(oma, 1), std::make_pair(3, 3));
  EXPECT_FALSE(ohitettiin());
}

TEST_F(Polku, MakaavaVihollinenTieltaVaihtaaPaikkaa) {
  aseta(oma, 1, 0, 4);
  aseta(kone, 1, 0, 1);
  aseta(oma, 2, 1, 3);                  // blocks the other step of the same distance
  aseta(kone, 2, 0, 3).kesto_nyt = -4;  // lies on the only way
  haePolku(peli);
  EXPECT_EQ(paikka(oma, 1), std::make_pair(0, 3));
  EXPECT_EQ(paikka(kone, 2), std::make_pair(0, 4));
  EXPECT_TRUE(peli.naytto.areena.se[static_cast<std::size_t>(hahmo(kone, 2))].makaa);
  EXPECT_TRUE(ohitettiin());
}

TEST_F(Polku, YhtaKaukaisetValitaanPuoliksi) {
  aseta(kone, 1, 3, 1);
  aseta(kone, 2, 3, 7);
  int ylos = 0;
  constexpr int kertoja = 400;
  for (uint32_t s = 1; s <= kertoja; ++s) {
    aseta(oma, 1, 3, 4);
    kylva(s);
    haePolku(peli);
    const int y = g(oma, 1).paikka_y;
    ASSERT_TRUE(y == 3 || y == 5) << y;
    if (y == 3) ++ylos;
  }
  // Binomial(400, 1/2): the standard deviation is 10.
  EXPECT_GT(ylos, 150);
  EXPECT_LT(ylos, 250);
}

}  // namespace
}  // namespace ulvera
