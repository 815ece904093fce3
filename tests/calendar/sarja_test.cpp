// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sarja.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "core/maailma.h"

namespace ulvera {
namespace {

// Teams spread over the divisions in an order unlike their indexes.
Maailma sekoitettuSarja() {
  // Spreads the 16 teams over the divisions and places in an order unlike their indexes.
  Maailma m;
  for (int16_t t = 1; t <= 16; ++t) {
    // 7 is odd, so t * 7 mod 16 hits each of 0..15 once. For example, t = 1 gives k = 7, division
    // 2 place 4; t = 3 gives k = 5, division 2 place 2.
    const int k = (t * 7) % 16;  // a permutation of 0..15
    m.joukkueet[t].divisioona = static_cast<int16_t>(k / 4 + 1);
    m.joukkueet[t].sija = static_cast<int16_t>(k % 4 + 1);
  }
  return m;
}

TEST(Sarjapaikat, JokainenPaikkaOnSillaJoukkueellaJolleSeKuuluu) {
  Maailma m = sekoitettuSarja();
  m.sarjapaikat[0][0] = 9;  // leftovers must go
  rakennaSarjapaikat(m);
  std::set<int16_t> nahdyt;
  for (int d = 1; d <= 4; ++d) {
    for (int p = 1; p <= 4; ++p) {
      const int16_t t = m.sarjapaikat[p][d];
      ASSERT_GE(t, 1);
      EXPECT_EQ(m.joukkueet[t].divisioona, d);
      EXPECT_EQ(m.joukkueet[t].sija, p);
      nahdyt.insert(t);
    }
  }
  // Sixteen distinct teams means every place was filled and no team was placed twice.
  EXPECT_EQ(nahdyt.size(), 16U);
  EXPECT_EQ(m.sarjapaikat[0][0], 0);
}

TEST(Sarjapaikat, PaikkaIlmanJoukkuettaOnTyhja) {
  Maailma m = sekoitettuSarja();
  rakennaSarjapaikat(m);
  const int16_t poissa = m.sarjapaikat[2][3];
  m.joukkueet[poissa].divisioona = 0;  // a broken record is not placed anywhere
  rakennaSarjapaikat(m);
  EXPECT_EQ(m.sarjapaikat[2][3], 0);
}

// Builds the places first, since the schedule is made from sarjapaikat.
class Otteluohjelma : public ::testing::Test {
 protected:
  void SetUp() override {
    m = sekoitettuSarja();
    rakennaSarjapaikat(m);
    rakennaOtteluohjelma(m);
  }
  // Index order is side, match, round, division, the same as otteluohjelma.
  int16_t ottelija(int puoli, int ottelu, int kierros, int d) const {
    return m.otteluohjelma[puoli][ottelu][kierros][d];
  }
  Maailma m;
};

// In each division every team plays once in each of the 6 rounds, and each of the 6 pairs of four
// teams meets exactly twice.
TEST_F(Otteluohjelma, JokainenPariKohtaaKahdesti) {
  for (int d = 1; d <= 4; ++d) {
    std::map<std::pair<int16_t, int16_t>, int> kohtaamiset;
    for (int r = 1; r <= 6; ++r) {
      std::set<int16_t> kierroksella;
      for (int o = 1; o <= 2; ++o) {
        const int16_t a = ottelija(1, o, r, d);
        const int16_t b = ottelija(2, o, r, d);
        EXPECT_EQ(m.joukkueet[a].divisioona, d);
        EXPECT_EQ(m.joukkueet[b].divisioona, d);
        kierroksella.insert({a, b});
        ++kohtaamiset[std::minmax(a, b)];
      }
      EXPECT_EQ(kierroksella.size(), 4U) << "each team plays once a round";
    }
    EXPECT_EQ(kohtaamiset.size(), 6U);
    for (const auto& [pari, kertaa] : kohtaamiset) EXPECT_EQ(kertaa, 2);
  }
}

TEST_F(Otteluohjelma, PaikatKohtaavatParienMukaanJaJalkipuoliskoToistaa) {
  // Places: round 1: 1 v 4, 2 v 3; round 2: 1 v 3, 2 v 4; round 3: 1 v 2, 3 v 4.
  const int parit[4][2][2] = {{}, {{1, 4}, {2, 3}}, {{1, 3}, {2, 4}}, {{1, 2}, {3, 4}}};
  for (int d = 1; d <= 4; ++d) {
    for (int r = 1; r <= 3; ++r) {
      for (int o = 1; o <= 2; ++o) {
        for (int puoli = 1; puoli <= 2; ++puoli) {
          const int16_t odotettu = m.sarjapaikat[parit[r][o - 1][puoli - 1]][d];
          EXPECT_EQ(ottelija(puoli, o, r, d), odotettu) << d << r << o << puoli;
          // Rounds 4..6 repeat rounds 1..3 with the same sides.
          EXPECT_EQ(ottelija(puoli, o, r + 3, d), odotettu) << d << r << o << puoli;
        }
      }
    }
  }
}

}  // namespace
}  // namespace ulvera
