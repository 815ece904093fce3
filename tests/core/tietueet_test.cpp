// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/maailma.h"

namespace ulvera {
namespace {

// Teams with tietokone 0 count as human; with flag 0 the lowest such team is returned (7), or 0
// when none exists, while flag 1 gives 1 here either way.
TEST(Maailma, EnsimmainenJoukkueJaIhmispelaajat) {
  Maailma m;
  for (int t = 1; t <= 16; ++t) m.joukkueet[t].tietokone = 1;
  EXPECT_EQ(ensimmainenJoukkue(m, 0), 0);
  EXPECT_EQ(ihmispelaajia(m), 0);
  m.joukkueet[7].tietokone = 0;
  m.joukkueet[12].tietokone = 0;
  EXPECT_EQ(ensimmainenJoukkue(m, 0), 7);
  EXPECT_EQ(ensimmainenJoukkue(m, 1), 1);
  EXPECT_EQ(ihmispelaajia(m), 2);
}

// parit is indexed as [side][match][round]; the tally is symmetric, so each off-diagonal cell must
// reach exactly 1 and the diagonal 0.
TEST(Maailma, KierrosparitKohtaavatKaikki) {
  // Over the three rounds every place of a division meets every other exactly once.
  int tapaamiset[5][5] = {};
  for (int kierros = 1; kierros <= 3; ++kierros) {
    for (int ottelu = 1; ottelu <= 2; ++ottelu) {
      const int a = parit[1][ottelu][kierros];
      const int b = parit[2][ottelu][kierros];
      ++tapaamiset[a][b];
      ++tapaamiset[b][a];
    }
  }
  for (int a = 1; a <= 4; ++a) {
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(tapaamiset[a][b], a == b ? 0 : 1) << a << " v " << b;
  }
  // Round 1, match 1 pairs place 1 with place 4.
  EXPECT_EQ(parit[1][1][1], 1);
  EXPECT_EQ(parit[2][1][1], 4);
}

// After the offer and the bidder are written as ei_tarjousta, paikka_x and paikka_y both read -99.
TEST(Maailma, UusiPoolimerkintaOnTarjoukseton) {
  Gladiaattori g;
  tarjous(g) = ei_tarjousta;
  tarjoaja(g) = ei_tarjousta;
  EXPECT_EQ(g.paikka_x, -99);
  EXPECT_EQ(g.paikka_y, -99);
}

}  // namespace
}  // namespace ulvera
