// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/alokas.h"

#include <gtest/gtest.h>

#include "paljaat_varusteet.h"

namespace ulvera {
namespace {

// A gladiator whose toughness is 205: spear 30 + 25, no spell, attributes 40 x 3, bow 30.
Gladiaattori kovuus205() {
  Gladiaattori g{};
  g.voima = 10;
  g.nopeus = 10;
  g.mana = 10;
  g.kesto = 10;
  g.kyky[1][1] = 30;
  g.kyky[2][1] = 25;
  g.kyky[1][5] = 30;
  return g;
}

TEST(Alokas, PalkkaIanMukaan) {
  Gladiaattori g = kovuus205();
  ASSERT_EQ(kovuus(g), 205);
  const struct {
    int16_t ika;
    int16_t palkka;
  } tapaukset[] = {{20, 42}, {34, 7}, {35, 6}, {36, 6}};
  for (const auto& t : tapaukset) {
    g.ika = t.ika;
    EXPECT_EQ(laskePalkka(g), t.palkka) << t.ika;
  }
}

TEST(Alokas, HeikkoVanhaTekeeTyotIlmaiseksi) {
  // At age 34 the salary is 0 kr below toughness 76: (75 / 24)^2 / 10 < 1.
  Gladiaattori g{};
  g.ika = 34;
  g.kesto = 25;
  ASSERT_EQ(kovuus(g), 75);
  EXPECT_EQ(laskePalkka(g), 0);
  g.kyky[1][5] = 1;
  ASSERT_EQ(kovuus(g), 76);
  EXPECT_EQ(laskePalkka(g), 1);
}

TEST(Alokas, KovuusValitseeParhaatArvot) {
  Gladiaattori g{};
  g.kesto = 10;  // 3 x 10
  g.kyky[1][0] = 50;  // the fist only counts when no melee class has any skill
  g.kyky[2][0] = 5;
  EXPECT_EQ(kovuus(g), 30 + 55);

  g.kyky[1][2] = 20;  // Miekka 20 + 20
  g.kyky[2][2] = 20;
  g.kyky[1][4] = 30;  // Nuija 30 + 10, a tie: the lower class counts
  g.kyky[2][4] = 10;
  EXPECT_EQ(kovuus(g), 30 + 40);

  g.kyky[1][5] = 25;  // bow and crossbow: the better one
  g.kyky[1][6] = 35;
  g.loitsut[1] = {0, 0, 0};
  g.loitsut[2] = {0, 12, 60};
  g.loitsut[3] = {0, 0, 80};  // an empty slot's skill does not count
  g.loitsut[4] = {0, 7, 70};
  EXPECT_EQ(kovuus(g), 30 + 40 + 35 + 70);
}

TEST(Alokas, AlokkaanVarusteet) {
  Gladiaattori g{};
  g.lahiase_laji = 2;
  g.lahiase = 7;
  g.heittoase_laji = 6;
  g.heittoase = 3;
  g.ammukset = 4;
  g.panssari = 9;
  annaAlokkaanVarusteet(g);
  odotaPaljaatVarusteet(g);
}

}  // namespace
}  // namespace ulvera
