// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/manageri_varusteet.h"

#include <gtest/gtest.h>

#include <map>

#include "economy/varusteet.h"
#include "manageri_kehys.h"

namespace ulvera {
namespace {

// The division's rows, and the spear price whose half lets a full team upgrade.
TEST(Rivirajat, DivisioonienRivitJaKeihaanHinta) {
  struct Tapaus {
    int16_t divisioona, alin, ylin;
    int16_t keihas;
  };
  const Tapaus tapaukset[] = {{1, 2, 10, 3534}, {2, 2, 8, 1504}, {3, 1, 5, 683}, {4, 1, 3, 205}};
  for (const auto& c : tapaukset) {
    SCOPED_TRACE(c.divisioona);
    const Rivirajat r = rivirajat(c.divisioona);
    EXPECT_EQ(r.alin, c.alin);
    EXPECT_EQ(r.ylin, c.ylin);
    EXPECT_EQ(esineenHinta(testiluettelot(), laji_keihas, r.ylin), c.keihas);
  }
}

TEST(Asevalinta, ParasLahiaselajiHyokkayksestaJaTorjunnasta) {
  struct Tapaus {
    const char* nimi;
    std::map<int, std::pair<int16_t, int16_t>> taidot;  // class -> attack, parry
    int16_t odotettu;
  };
  const Tapaus tapaukset[] = {
      {"ei taitoja", {}, 0},
      {"vain nyrkki ja jousi", {{0, {30, 30}}, {5, {40, 0}}}, 0},
      {"hyokkays ja torjunta yhdessa", {{1, {20, 0}}, {3, {10, 9}}}, laji_keihas},
      {"torjunta nostaa ohi", {{1, {20, 0}}, {3, {10, 11}}}, laji_kirves},
      {"summa ratkaisee", {{1, {20, 0}}, {3, {10, 11}}, {4, {0, 22}}}, laji_nuija},
      {"tasapelissa pienempi", {{2, {10, 5}}, {4, {5, 10}}}, laji_miekka},
  };
  for (const auto& c : tapaukset) {
    SCOPED_TRACE(c.nimi);
    Gladiaattori g = paljas("G", 10, 10);
    for (const auto& [laji, taito] : c.taidot) {
      g.kyky[1][static_cast<std::size_t>(laji)] = taito.first;
      g.kyky[2][static_cast<std::size_t>(laji)] = taito.second;
    }
    EXPECT_EQ(parasLahiaselaji(g), c.odotettu);
  }
}

TEST(Asevalinta, VarsijousiVainSelvastiParemmalle) {
  struct Tapaus {
    int16_t jousi, varsijousi, odotettu;
  };
  const Tapaus tapaukset[] = {
      {0, 0, laji_jousi}, {20, 30, laji_jousi}, {20, 31, laji_varsijousi}, {40, 10, laji_jousi}};
  for (const auto& c : tapaukset) {
    Gladiaattori g = paljas("G", 10, 10);
    g.kyky[1][laji_jousi] = c.jousi;
    g.kyky[1][laji_varsijousi] = c.varsijousi;
    EXPECT_EQ(toivottuHeittoaselaji(g), c.odotettu) << c.jousi << " " << c.varsijousi;
  }
}

class Rivinvalinta : public Managerikehys {
 protected:
  int16_t valitse(Rivivalinta valinta, int16_t laji = laji_panssari) {
    return valitseRivi(peli.luettelot, peli.noppa, joukkue(), laji, valinta);
  }
};

// Money for armour rows up to 6 (1152 kr) but not 7 (1568 kr).
TEST_F(Rivinvalinta, HalvinJaKalleinDivisioonanRajoissa) {
  aseta(1, 1200);
  EXPECT_EQ(valitse(Rivivalinta::Halvin), 2);  // division 1 never buys row 1
  EXPECT_EQ(valitse(Rivivalinta::Kallein), 6);
  aseta(4, 100000);
  EXPECT_EQ(valitse(Rivivalinta::Halvin), 1);
  EXPECT_EQ(valitse(Rivivalinta::Kallein), 3);
  aseta(1, hinta(laji_panssari, 2) - 1);
  EXPECT_EQ(valitse(Rivivalinta::Halvin), 0);
  EXPECT_EQ(valitse(Rivivalinta::Satunnainen), 0);
}

// Each later row replaces the choice on a coin toss, so the dearest affordable row
// comes half of the time and the cheapest only when every toss fails.
TEST_F(Rivinvalinta, SatunnainenSuosiiKalliimpia) {
  aseta(1, 1200);  // rows 2..6
  std::map<int16_t, int> maarat;
  const int kertoja = 4000;
  for (uint32_t siemen = 1; siemen <= kertoja; ++siemen) {
    peli.noppa.kylva(siemen);
    ++maarat[valitse(Rivivalinta::Satunnainen)];
  }
  EXPECT_EQ(maarat.begin()->first, 2);
  EXPECT_EQ(maarat.rbegin()->first, 6);
  EXPECT_NEAR(maarat[6] / double{kertoja}, 0.5, 0.04);
  EXPECT_NEAR(maarat[5] / double{kertoja}, 0.25, 0.04);
  EXPECT_NEAR(maarat[2] / double{kertoja}, 1.0 / 16, 0.02);
}

// A single affordable row is taken without a roll.
TEST_F(Rivinvalinta, YksiRiviEiHeitaNoppaa) {
  aseta(4, hinta(laji_panssari, 1));
  Noppa ennen = peli.noppa;
  EXPECT_EQ(valitse(Rivivalinta::Satunnainen), 1);
  EXPECT_EQ(peli.noppa.noppa(1000), ennen.noppa(1000));
}

}  // namespace
}  // namespace ulvera
