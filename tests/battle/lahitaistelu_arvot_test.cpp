// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "battle/lahitaistelu.h"
#include "core/luettelot.h"
#include "core/noppa.h"
#include "magic/loitsukirja.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

Gladiaattori terve() {
  Gladiaattori g;
  g.voima = 10;
  g.kesto = g.kesto_nyt = 20;
  return g;
}

TEST(Osumismahdollisuus, RajatJaKriittinen) {
  struct Tapaus {
    int hyokkays, puolustus, mahdollisuus;
  };
  const Tapaus tapaukset[] = {{40, 35, 55}, {0, 100, 10}, {100, 0, 90}, {20, 61, 10}, {20, 60, 10},
                              {20, 59, 11}, {81, 40, 90}, {80, 40, 90}, {79, 40, 89}, {-5, -5, 50}};
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(testing::Message() << t.hyokkays << " vs " << t.puolustus);
    EXPECT_EQ(osumismahdollisuus(t.hyokkays, t.puolustus), t.mahdollisuus);
  }
  // 55 %: rolls up to Int(55 / 10) = 5 are critical, up to 55 hit.
  EXPECT_TRUE(osuu(55, 5) && kriittinen(55, 5));
  EXPECT_TRUE(osuu(55, 6) && !kriittinen(55, 6));
  EXPECT_TRUE(osuu(55, 55));
  EXPECT_FALSE(osuu(55, 56));
  // Even a hopeless attack hits on 1..10, and its roll 1 is critical.
  EXPECT_TRUE(kriittinen(10, 1));
  EXPECT_FALSE(kriittinen(10, 2));
}

TEST(Vahinko, VoimaMinimiKerroinJaKriittinen) {
  struct Tapaus {
    int heitto, voimalisa, kerroin;
    bool kriittinen;
    int vahinko;
  };
  const Tapaus tapaukset[] = {
      {2, -2, 1, false, 1},  // dagger 1d4+1 rolling 1 with strength 7: 0 is raised to 1
      {5, -2, 1, false, 3}, {5, 0, 1, true, 10},
      {4, 1, 2, true, 20},   // the race of the month's critical hit: four times the damage
      {0, -3, 2, false, 2},  // the minimum comes before the race's doubling
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(testing::Message() << t.heitto << " " << t.voimalisa << " " << t.kerroin << " "
                                    << t.kriittinen);
    EXPECT_EQ(vahinkoEnnenPanssaria(t.heitto, t.voimalisa, t.kerroin, t.kriittinen), t.vahinko);
  }
}

TEST(Vahinko, TikarinHeittoJaVoimabonus) {
  Gladiaattori g = terve();
  g.voima = 7;
  g.lahiase_laji = 2;
  g.lahiase = 1;  // Tikari 1d4+1
  EXPECT_EQ(voimabonus(testiluettelot(), g), -2);
  g.voima = 13;
  EXPECT_EQ(voimabonus(testiluettelot(), g), 1);

  const Ase& tikari = kaytettavaAse(testiluettelot(), g, isku_lahi);
  EXPECT_EQ(tikari.nimi.trimmattu(), "Tikari");
  Noppa noppa(7);
  Noppa ennuste = noppa;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(vahinkoheitto(noppa, tikari), ennuste.noppa(4) + 1);
}

TEST(Puolustus, NyrkkiAseJaVaisto) {
  Gladiaattori g = terve();
  g.kyky[2][0] = 70;  // a fist parry skill never counts
  g.kyky[2][2] = 30;
  g.kyky[1][7] = 25;
  EXPECT_EQ(puolustusarvo(testiluettelot(), g, isku_lahi), 10);
  EXPECT_EQ(kaytettavaAse(testiluettelot(), g, isku_lahi).nimi.trimmattu(), "Nyrkki");
  EXPECT_EQ(puolustusarvo(testiluettelot(), g, isku_ammus), 25);

  g.lahiase_laji = 2;
  g.lahiase = 2;  // Lyhyt Miekka, parry bonus 5
  EXPECT_EQ(puolustusarvo(testiluettelot(), g, isku_lahi), 35);

  // Seriously wounded (-10) with morale 2.5 (rounds to 2, the even neighbour).
  g.kesto_nyt = 13;
  g.moraali = 2.5F;
  EXPECT_EQ(taistelumuutos(testiluettelot(), g), -8);
  EXPECT_EQ(puolustusarvo(testiluettelot(), g, isku_lahi), 27);
  g.lahiase_laji = 0;
  EXPECT_EQ(puolustusarvo(testiluettelot(), g, isku_lahi), 2);
}

TEST(Hyokkays, TaitoBonusJaMuutos) {
  Gladiaattori g = terve();
  g.kyky[1][2] = 40;
  g.kyky[1][6] = 33;
  g.lahiase_laji = 2;
  g.lahiase = 3;  // Sapeli, attack bonus 10
  g.heittoase_laji = 6;
  g.heittoase = 3;
  g.moraali = -3.5F;  // rounds to -4
  EXPECT_EQ(hyokkaysarvo(testiluettelot(), g, isku_lahi), 46);
  EXPECT_EQ(hyokkaysarvo(testiluettelot(), g, isku_ammus), 29);
  EXPECT_EQ(kaytettavaAse(testiluettelot(), g, isku_ammus).nimi.trimmattu(), "Varsijousi");
}

TEST(Suoja, PanssariJaSuojaloitsu) {
  const int16_t loitsu = loitsuTyypilla(testiluettelot(), tyyppi_suojaus, 2);
  ASSERT_NE(loitsu, 0);
  Gladiaattori g = terve();
  g.panssari = 4;
  Suoja s = suoja(testiluettelot(), g);
  EXPECT_EQ(s.pisteet, 4);
  EXPECT_FALSE(s.loitsu);

  g.vaikutus[1] = {0, loitsu, 5, 1};
  s = suoja(testiluettelot(), g);
  EXPECT_EQ(s.pisteet, 6);
  EXPECT_TRUE(s.loitsu);
  g.vaikutus[1][3] = 2;  // doubled by the race of the month when cast
  EXPECT_EQ(suoja(testiluettelot(), g).pisteet, 8);
}

}  // namespace
}  // namespace ulvera
