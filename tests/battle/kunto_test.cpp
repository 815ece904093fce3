// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/kunto.h"

#include <gtest/gtest.h>

#include <limits>

#include "../testipeli.h"
#include "../ui/nakyva.h"
#include "core/luettelot.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/peli.h"
#include "ui/lomakekentat.h"
#include "ui/skriptattu_esitys.h"

namespace ulvera {
namespace {

// Sets only the two endurance fields; everything else keeps the Gladiaattori defaults.
Gladiaattori kunnossa(int16_t kesto, int16_t kesto_nyt) {
  Gladiaattori g;
  g.kesto = kesto;
  g.kesto_nyt = kesto_nyt;
  return g;
}

// Classes 1 to 5 carry the modifiers 0, 0, -10, -20 and -20. Going down the ratio: full endurance
// is class 1, 66/100 is still class 2 but 65/100 is class 3, and 33/100 is class 3 but 32/100 is
// class 4. Zero or below is unconscious, and from -kesto down the word is "koomassa": 20/-19 gives
// "tajuton" but 20/-20 gives "koomassa".
TEST(Kunto, LuokatRajoillaan) {
  struct Tapaus {
    int16_t kesto, kesto_nyt;
    int16_t luokka, muutos;
    const char* kuntosana;  // nullptr: not checked
    const char* vammasana;
  };
  // 33 and 66 of 100 are exactly the limits: a ratio taken in double precision and
  // compared with the single-precision limits would fall one class lower.
  const Tapaus tapaukset[] = {
      {20, 20, 1, 0, "terve", "Ei vammoja"},
      {20, 19, 2, 0, "lievästi haavoittunut", "Lieviä vammoja"},
      {100, 66, 2, 0, "lievästi haavoittunut", "Lieviä vammoja"},
      {50, 33, 2, 0, nullptr, nullptr},
      {100, 65, 3, -10, "vakavasti haavoittunut", "Vakavia vammoja"},
      {20, 13, 3, -10, "vakavasti haavoittunut", "Vakavia vammoja"},
      {3, 1, 3, -10, "vakavasti haavoittunut", "Vakavia vammoja"},
      {100, 33, 3, -10, nullptr, nullptr},
      {100, 32, 4, -20, "pahasti haavoittunut", "Pahoja vammoja"},
      {20, 1, 4, -20, "pahasti haavoittunut", "Pahoja vammoja"},
      {20, 0, 5, -20, "tajuton", "Tajuton"},
      {20, -19, 5, -20, "tajuton", "Tajuton"},
      {20, -20, 5, -20, "koomassa", "Tajuton"},
      {20, -35, 5, -20, "koomassa", "Tajuton"},
      // No endurance at all is the worst class, never a division by zero.
      {0, 0, 5, -20, nullptr, "Tajuton"},
      {0, 5, 5, -20, nullptr, "Tajuton"},
      {-4, 3, 5, -20, nullptr, "Tajuton"},
  };
  // A nullptr word in the table skips that check, so the class and modifier are still tested.
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(testing::Message() << t.kesto_nyt << "/" << t.kesto);
    const Gladiaattori g = kunnossa(t.kesto, t.kesto_nyt);
    EXPECT_EQ(kuntoluokka(g), t.luokka);
    EXPECT_EQ(kuntomuutos(g), t.muutos);
    if (t.kuntosana != nullptr) {
      EXPECT_EQ(kuntosana(g), t.kuntosana);
    }
    if (t.vammasana != nullptr) {
      EXPECT_EQ(vammasana(g), t.vammasana);
    }
  }
}

// Each band has its own word: -10 and below is "Rikki", -9 to -7 "Surkea", -6 to -4 "Huono", -3 to
// -1 "Heikko", 0 "Normaali", 1 to 3 "Tyydyttävä", 4 to 6 "Hyvä", 7 to 9 "Hieno", and 10 and above
// "Loistava". Values between bands, such as -9.5 and -0.5, give an empty word.
TEST(Kunto, MoraalinSanat) {
  struct Tapaus {
    float moraali;
    const char* sana;
  };
  const Tapaus tapaukset[] = {
      {-1000.0F, "Rikki"}, {-10.0F, "Rikki"},    {-9.5F, ""},          {-9.0F, "Surkea"}, {-7.0F, "Surkea"},
      {-6.0F, "Huono"},    {-4.0F, "Huono"},     {-3.0F, "Heikko"},    {-1.0F, "Heikko"}, {-0.5F, ""},
      {0.0F, "Normaali"},  {1.0F, "Tyydyttävä"}, {3.0F, "Tyydyttävä"}, {4.0F, "Hyvä"},    {6.0F, "Hyvä"},
      {7.0F, "Hieno"},     {9.0F, "Hieno"},      {10.0F, "Loistava"},  {1000.0F, "Loistava"},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.moraali);
    Gladiaattori g;
    g.moraali = t.moraali;
    EXPECT_EQ(moraalisana(g), t.sana);
  }
}

// Team 2 is a human team with three gladiators; the sheet shows slot 1.
class Kaadot : public ::testing::Test {
 protected:
  // Team 2 has three selected gladiators with 20 endurance, and team 5 has one gladiator who
  // serves as victim. Team 2's sheet for slot 1 is opened so that later changes to it can be seen.
  Kaadot() {
    Joukkue& j = peli.maailma.joukkueet[2];
    j.lkm = 3;
    for (int16_t s = 1; s <= 3; ++s) {
      j.gladiaattorit[s].kesto = j.gladiaattorit[s].kesto_nyt = 20;
      j.gladiaattorit[s].valittu = 1;
    }
    peli.maailma.joukkueet[5].lkm = 1;
    peli.maailma.joukkueet[5].gladiaattorit[1].kesto = 20;
    naytaLomake(peli, 2, 1);
  }
  Gladiaattori& glad(int16_t joukkue, int16_t paikka) { return peli.maailma.joukkueet[joukkue].gladiaattorit[paikka]; }

  // These members are declared before peli, so they are built first and are ready when peli's
  // initializer uses them.
  const Luettelot& luettelot = testiluettelot();
  SkriptattuEsitys esitys;
  Peli peli{luettelot, esitys, 1};
};

// Morale is held within -10 and 10: 3 + 15 gives 10, and -4 + 10 gives 6. The last case leaves 6,
// which the open sheet shows as "+6".
TEST_F(Kaadot, MoraaliPysyyRajoissaJaLomakePaivittyy) {
  struct Tapaus {
    float alku;
    int16_t muutos;
    float loppu;
  };
  const Tapaus tapaukset[] = {
      {10.0F, 1, 10.0F}, {-10.0F, -1, -10.0F}, {3.0F, 15, 10.0F}, {0.0F, -3, -3.0F}, {-4.0F, 10, 6.0F},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.alku);
    glad(2, 1).moraali = t.alku;
    moraalimuutos(peli, 2, 1, t.muutos);
    EXPECT_EQ(glad(2, 1).moraali, t.loppu);
  }
  EXPECT_EQ(nakyvaNaytto(peli).lomake.cotsikot[kentta::moraali].teksti, "+6");

  // A change to slot 2, which is not on the sheet, does not redraw it.
  moraalimuutos(peli, 2, 2, 5);  // not on the sheet
  EXPECT_EQ(glad(2, 2).moraali, 5.0F);
  EXPECT_EQ(nakyvaNaytto(peli).lomake.cotsikot[kentta::moraali].teksti, "+6");
}

// A knock-out with a victim adds one to the striker's total and yearly counts and one to the
// striker's morale, and takes one from the victim's morale. The sheet shows year/total as "2/5".
// Without victim arguments only the count rises. An unselected striker gets nothing, and a count
// already at the int16_t maximum stays there.
TEST_F(Kaadot, KaatoHyvitetaanVainValitulle) {
  glad(2, 1).kaadot = 4;
  glad(2, 1).vuoden_kaadot = 1;
  kaato(peli, 2, 1, 5, 1);
  EXPECT_EQ(glad(2, 1).kaadot, 5);
  EXPECT_EQ(glad(2, 1).vuoden_kaadot, 2);
  EXPECT_EQ(glad(2, 1).moraali, 1.0F);
  EXPECT_EQ(glad(5, 1).moraali, -1.0F);
  EXPECT_EQ(nakyvaNaytto(peli).lomake.cotsikot[kentta::kaadot].teksti, "2/5");

  kaato(peli, 2, 1);  // a computer battle's knock-out has no victim
  EXPECT_EQ(glad(2, 1).kaadot, 6);
  EXPECT_EQ(glad(5, 1).moraali, -1.0F);

  glad(2, 2).valittu = 0;
  kaato(peli, 2, 2, 5, 1);
  EXPECT_EQ(glad(2, 2).kaadot, 0);
  EXPECT_EQ(glad(2, 2).moraali, 0.0F);
  EXPECT_EQ(glad(5, 1).moraali, -1.0F);

  glad(2, 3).kaadot = std::numeric_limits<int16_t>::max();
  kaato(peli, 2, 3);
  EXPECT_EQ(glad(2, 3).kaadot, std::numeric_limits<int16_t>::max());
}

// Injury months go up by one for every 8 points below zero, with a cap of 5: 0 to -7 gives 1, -8
// to -15 gives 2, and so on, so -200 gives 5. Positive endurance (1) gives no injury.
TEST_F(Kaadot, VammakuukaudetKestonMukaan) {
  struct Tapaus {
    int16_t kesto_nyt, kuukaudet;
  };
  const Tapaus tapaukset[] = {{0, 1},  {-7, 1},  {-8, 2},  {-15, 2}, {-16, 3},
                              {-23, 3}, {-24, 4}, {-31, 4}, {-32, 5}, {-200, 5}};
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.kesto_nyt);
    glad(5, 1).kesto_nyt = t.kesto_nyt;
    loukkaannu(peli, 5, 1);
    EXPECT_EQ(glad(5, 1).loukkaantunut, t.kuukaudet);
  }
  glad(5, 1).loukkaantunut = 0;
  glad(5, 1).kesto_nyt = 1;
  loukkaannu(peli, 5, 1);
  EXPECT_EQ(glad(5, 1).loukkaantunut, 0);
}

// The arguments are striker team and slot, victim team and slot, and the victim's endurance before
// the blow. The victim's injury is always recorded; here -8 gives 2 months. The striker is
// credited only if the victim was above 0 before the blow and the striker is selected. The sheet
// switches to the victim's team and marks slot 3.
TEST_F(Kaadot, TyrmaysHyvittaaVainTajuissaanOlleenKaadon) {
  glad(5, 1).valittu = 1;
  glad(2, 3).kesto_nyt = -8;
  tyrmays(peli, 5, 1, 2, 3, 4);  // conscious at 4 before the blow
  EXPECT_EQ(glad(5, 1).kaadot, 1);
  EXPECT_EQ(glad(2, 3).moraali, -1.0F);
  EXPECT_EQ(glad(2, 3).loukkaantunut, 2);
  EXPECT_TRUE(nakyvaNaytto(peli).lomake.hkuvat[3].ruksi);  // the sheet shows the victim's team

  glad(2, 2).kesto_nyt = -3;
  tyrmays(peli, 5, 1, 2, 2, 0);  // already down: only the injury
  EXPECT_EQ(glad(5, 1).kaadot, 1);
  EXPECT_EQ(glad(2, 2).moraali, 0.0F);
  EXPECT_EQ(glad(2, 2).loukkaantunut, 1);

  glad(5, 1).valittu = 0;
  glad(2, 1).kesto_nyt = -1;
  tyrmays(peli, 5, 1, 2, 1, 6);  // a striker left out of the formation gets nothing
  EXPECT_EQ(glad(5, 1).kaadot, 1);
  EXPECT_EQ(glad(2, 1).moraali, 0.0F);
  EXPECT_EQ(glad(2, 1).loukkaantunut, 1);
}

}  // namespace
}  // namespace ulvera
