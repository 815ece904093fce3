// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/varusteet.h"

#include <gtest/gtest.h>

#include "kulku/luetteloiden_rakennus.h"

namespace ulvera {
namespace {

// Every test gets a freshly built weapon and armour catalogue from alustaVarusteet, with no other
// state.
class Varusteet : public ::testing::Test {
 protected:
  Varusteet() { alustaVarusteet(luettelot.aseet, luettelot.panssarit); }
  Luettelot luettelot;
};

// The price list as the merchant prints it; the prices come from the formulas,
// so every row is checked against these figures.
TEST_F(Varusteet, AseetVastaavatHinnastoa) {
  // Each row addresses one catalogue entry by class and row. tarjous and myynti run at about nine
  // tenths and three quarters of hinta: the first row's 40 gives 36 and 30.
  struct Rivi {
    int16_t laji, rivi;
    const char* nimi;
    const char* vahinko;
    int16_t hb, pb, hinta, tarjous, myynti;
  };
  const Rivi rivit[] = {
      {1, 1, "Terävä keppi", "1d4+1", 0, 0, 40, 36, 30},
      {1, 2, "Kivikeihäs", "1d6+1", 0, 5, 102, 92, 76},
      {1, 3, "Lyhyt keihäs", "1d8+1", 0, 10, 205, 184, 153},
      {1, 4, "Pitkä keihäs", "1d10+1", 5, 10, 328, 295, 246},
      {1, 5, "Suurkeihäs", "2d6+2", 5, 15, 683, 615, 512},
      {1, 6, "Jalkaväen peitsi", "3d6", 20, 0, 822, 740, 616},
      {1, 7, "Mystinen keihäs", "1d8+8", 15, 10, 1195, 1076, 896},
      {1, 8, "Tulikeihäs", "3d6+4", 25, 0, 1504, 1354, 1128},
      {1, 9, "Siunattu keihäs", "3d8+5", 5, 25, 2433, 2190, 1824},
      {1, 10, "Mahtikeihäs", "2d10+10", 10, 30, 3534, 3181, 2650},
      {2, 1, "Tikari", "1d4+1", 5, 0, 71, 64, 53},
      {2, 2, "Lyhyt Miekka", "1d6+1", 5, 5, 160, 144, 120},
      {2, 3, "Sapeli", "1d6+2", 10, 0, 230, 207, 172},
      {2, 4, "Leveä Miekka", "1d8+2", 10, 5, 360, 324, 270},
      {2, 5, "Bastardimiekka", "1d10+2", 5, 5, 376, 338, 282},
      {2, 6, "Suurmiekka", "2d6+2", 15, 0, 683, 615, 512},
      {2, 7, "Musta Miekka", "1d8+8", 20, 0, 1195, 1076, 896},
      {2, 8, "Siunattu miekka", "2d8+4", 10, 20, 1672, 1505, 1254},
      {2, 9, "Tulimiekka", "3d8+3", 20, 10, 2270, 2043, 1702},
      {2, 10, "Mahtimiekka", "2d10+10", 20, 20, 3946, 3551, 2959},
      {3, 1, "Käsikirves", "1d4+1", 0, 0, 51, 46, 38},
      {3, 2, "Kirves", "1d6+1", 5, 0, 129, 116, 96},
      {3, 3, "Taistelukirves", "1d8+2", 10, 5, 409, 368, 306},
      {3, 4, "Suurkirves", "2d6", 15, 5, 598, 538, 448},
      {3, 5, "Piilukirves", "2d6+2", 20, 0, 871, 784, 653},
      {3, 6, "Hilpari", "3d6", 15, 5, 1026, 923, 769},
      {3, 7, "Lumottu kirves", "1d8+8", 20, 10, 1638, 1474, 1228},
      {3, 8, "Mestarikirves", "3d6+4", 15, 15, 2073, 1866, 1554},
      {3, 9, "Siunattu kirves", "2d6+8", 10, 25, 2475, 2228, 1856},
      {3, 10, "Mahtikirves", "2d10+10", 25, 15, 4382, 3944, 3286},
      {4, 1, "Puunuija", "1d4", 0, 0, 25, 22, 18},
      {4, 2, "Pamppu", "1d6", 5, 0, 94, 85, 70},
      {4, 3, "Nuija", "1d8", 5, 5, 205, 184, 153},
      {4, 4, "Raskas nuija", "1d10", 10, 5, 360, 324, 270},
      {4, 5, "Moukari", "2d6", 15, 0, 577, 519, 432},
      {4, 6, "Sotamoukari", "3d6", 15, 5, 1137, 1023, 852},
      {4, 7, "Lumottu nuija", "1d8+8", 20, 10, 1849, 1664, 1386},
      {4, 8, "Muinainen nuija", "2d6+6", 25, 0, 1886, 1697, 1414},
      {4, 9, "Siunattu nuija", "3d6+8", 10, 25, 3635, 3272, 2726},
      {4, 10, "Mahtimoukari", "2d10+10", 30, 10, 4898, 4408, 3673},
      {5, 1, "Lyhytjousi", "1d4+1", 0, 0, 172, 155, 129},
      {5, 2, "Örkkijousi", "1d6+1", 0, 0, 306, 275, 229},
      {5, 3, "Pitkäjousi", "1d8+1", 0, 0, 478, 430, 358},
      {5, 4, "Sarvijousi", "1d10+1", 0, 0, 688, 619, 516},
      {5, 5, "Haltiajousi", "1d12+1", 0, 0, 937, 843, 702},
      {5, 6, "Mestarijousi", "2d6+2", 0, 0, 1550, 1395, 1162},
      {5, 7, "Lumottu jousi", "1d10+5", 0, 0, 1913, 1722, 1434},
      {5, 8, "Pyhä haltiajousi", "3d6+2", 0, 0, 2755, 2480, 2066},
      {5, 9, "Siunattu jousi", "1d12+7", 0, 0, 3233, 2910, 2424},
      {5, 10, "Mahtijousi", "2d10+5", 0, 0, 4898, 4408, 3673},
      {6, 1, "Kevyt varsijousi", "1d4+2", 0, 0, 107, 96, 80},
      {6, 2, "Kevyt kääpiövarsijousi", "2d3+1", 0, 0, 172, 155, 129},
      {6, 3, "Varsijousi", "1d8+2", 0, 0, 234, 211, 175},
      {6, 4, "Kääpiövarsijousi", "3d4+2", 0, 0, 552, 497, 414},
      {6, 5, "Raskas varsijousi", "2d6+4", 0, 0, 808, 727, 606},
      {6, 6, "Pyhä kääpiövarsijousi", "4d4+2", 0, 0, 971, 874, 728},
      {6, 7, "Lumottu varsijousi", "2d6+8", 0, 0, 1550, 1395, 1162},
      {6, 8, "Muinainen varsijousi", "3d6+6", 0, 0, 1727, 1554, 1295},
      {6, 9, "Siunattu varsijousi", "2d8+9", 0, 0, 2211, 1990, 1658},
      {6, 10, "Mahtivarsijousi", "2d10+10", 0, 0, 2989, 2690, 2241},
  };
  // There are six classes of ten rows each, and ASSERT stops the test at once if a row is dropped
  // from the table.
  ASSERT_EQ(std::size(rivit), 60U);
  for (const auto& r : rivit) {
    // All 60 rows run in one test, so each failure is tagged with the item's name.
    SCOPED_TRACE(r.nimi);
    // The catalogue is indexed row first, then class, which is the reverse of the lookup
    // functions' argument order.
    const Ase& ase = luettelot.aseet[r.rivi][r.laji];
    EXPECT_EQ(esineenNimi(luettelot, r.laji, r.rivi), r.nimi);
    // As the rows show, an entry without a bonus prints without a "+" part, for example "3d6" or
    // "1d4".
    EXPECT_EQ(vahinkoteksti(ase), r.vahinko);
    EXPECT_EQ(ase.hb, r.hb);
    EXPECT_EQ(ase.pb, r.pb);
    // Both the stored field and esineenHinta are checked, so the lookup must return the stored
    // price.
    EXPECT_EQ(ase.hinta, r.hinta);
    EXPECT_EQ(esineenHinta(luettelot, r.laji, r.rivi), r.hinta);
    EXPECT_EQ(tarjoushinta(luettelot, r.laji, r.rivi), r.tarjous);
    EXPECT_EQ(myyntiarvo(luettelot, r.laji, r.rivi), r.myynti);
  }
}

// Armour has a row 0, Vaatteet, with every figure zero. In the rows shown the price is 32 × pp²:
// pp 3 gives 288. Rows 9 and 10 jump to pp 10 and 12, giving 3200 and 4608.
TEST_F(Varusteet, PanssaritVastaavatHinnastoa) {
  struct Rivi {
    int16_t rivi;
    const char* nimi;
    int16_t pp, hinta, tarjous, myynti;
  };
  const Rivi rivit[] = {
      {0, "Vaatteet", 0, 0, 0, 0},
      {1, "Nahkanuttu", 1, 32, 29, 24},
      {2, "Besaittuhaarniska", 2, 128, 115, 96},
      {3, "Silmukkahaarniska", 3, 288, 259, 216},
      {4, "Rengashaarniska", 4, 512, 461, 384},
      {5, "Suomuhaarniska", 5, 800, 720, 600},
      {6, "Levyhaarniska", 6, 1152, 1037, 864},
      {7, "Mystinen haarniska", 7, 1568, 1411, 1176},
      {8, "Mithrilhaarniska", 8, 2048, 1843, 1536},
      {9, "Siunattu haarniska", 10, 3200, 2880, 2400},
      {10, "Mahtihaarniska", 12, 4608, 4147, 3456},
  };
  for (const auto& r : rivit) {
    SCOPED_TRACE(r.nimi);
    EXPECT_EQ(esineenNimi(luettelot, laji_panssari, r.rivi), r.nimi);
    EXPECT_EQ(luettelot.panssarit[r.rivi].pp, r.pp);
    EXPECT_EQ(esineenHinta(luettelot, laji_panssari, r.rivi), r.hinta);
    EXPECT_EQ(tarjoushinta(luettelot, laji_panssari, r.rivi), r.tarjous);
    EXPECT_EQ(myyntiarvo(luettelot, laji_panssari, r.rivi), r.myynti);
  }
}

TEST_F(Varusteet, NyrkkiOnLuokanNollaRiviYksiEikaMaksaMitaan) {
  // The fist sits in row 1 of its class, while row 0 stays empty as in every other class.
  const Ase& nyrkki = luettelot.aseet[1][laji_nyrkki];
  // Names are compared after trimmattu(), so only the trimmed text has to match.
  EXPECT_EQ(nyrkki.nimi.trimmattu(), "Nyrkki");
  EXPECT_EQ(vahinkoteksti(nyrkki), "1d2");
  EXPECT_EQ(nyrkki.hb, 0);
  EXPECT_EQ(nyrkki.pb, 0);
  EXPECT_EQ(nyrkki.hinta, 0);
  // The fist is no shop category, so it has neither a name nor a value there.
  EXPECT_EQ(esineenNimi(luettelot, laji_nyrkki, 1), "");
  EXPECT_EQ(myyntiarvo(luettelot, laji_nyrkki, 1), 0);
}

// Row 0 of every class from laji_nyrkki to laji_varsijousi holds no name and no price.
TEST_F(Varusteet, RiviNollaJaTuntematonLajiOvatTyhjia) {
  for (int16_t laji = laji_nyrkki; laji <= laji_varsijousi; ++laji) {
    EXPECT_EQ(luettelot.aseet[0][laji].nimi.trimmattu(), "") << laji;
    EXPECT_EQ(luettelot.aseet[0][laji].hinta, 0) << laji;
  }
  struct Kysely {
    int16_t laji, rivi;
  };
  // Classes 0, 8 and -1 lie outside the accepted classes, and rows 0, 11 and -1 outside 1..10;
  // every such query must give an empty name and zero for all three prices.
  const Kysely kyselyt[] = {{0, 1}, {8, 1}, {-1, 1}, {1, 0}, {6, 0}, {1, 11}, {7, 11}, {7, -1}};
  for (const auto& k : kyselyt) {
    // The message pairs class and row as "laji/rivi" so that a failing query is identified.
    SCOPED_TRACE(testing::Message() << k.laji << "/" << k.rivi);
    EXPECT_EQ(esineenNimi(luettelot, k.laji, k.rivi), "");
    EXPECT_EQ(esineenHinta(luettelot, k.laji, k.rivi), 0);
    EXPECT_EQ(tarjoushinta(luettelot, k.laji, k.rivi), 0);
    EXPECT_EQ(myyntiarvo(luettelot, k.laji, k.rivi), 0);
  }
}

// rakennaLuettelot must give the same weapon and armour tables as alustaVarusteet alone, compared
// as whole arrays.
TEST_F(Varusteet, RakennaLuettelotTayttaaVarusteet) {
  const Luettelot valmiit = rakennaLuettelot();
  EXPECT_EQ(valmiit.aseet, luettelot.aseet);
  EXPECT_EQ(valmiit.panssarit, luettelot.panssarit);
}

}  // namespace
}  // namespace ulvera
