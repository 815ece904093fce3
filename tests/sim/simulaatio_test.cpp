// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator as a whole: a seed decides everything, saving along the way
// changes nothing, and every month's save opens in the game and reads back to the
// same bytes.

#include "simulaatio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "kulku/tallennus.h"
#include "kulku/komennot.h"
#include "ui/skriptattu_esitys.h"
#include "yhteenveto.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

Simulaatioasetukset simulaatio(uint32_t siemen, int vuosia, int16_t pelaajia) {
  Simulaatioasetukset a;
  a.siemen = siemen;
  a.vuosia = vuosia;
  a.pelaajia = pelaajia;
  return a;
}

std::string yhteenveto(const Simulaatioasetukset& asetukset) {
  return yhteenvetoJsonina(asetukset, simuloi(testiluettelot(), asetukset), 0);
}

class Tallennuskansio : public ::testing::Test {
 protected:
  std::filesystem::path kansio = std::filesystem::path{::testing::TempDir()} /
                                 ("ulvera_sim_" + std::string{::testing::UnitTest::GetInstance()->current_test_info()->name()});
  void SetUp() override { std::filesystem::remove_all(kansio); }
  void TearDown() override { std::filesystem::remove_all(kansio); }
};

TEST(Simulaatio, SamaSiemenAntaaSamanPelinJaEriSiemenEri) {
  const Simulaatioasetukset asetukset = simulaatio(7, 2, 3);
  const std::string ensimmainen = yhteenveto(asetukset);
  EXPECT_EQ(ensimmainen, yhteenveto(asetukset));
  Simulaatioasetukset toinen = asetukset;
  toinen.siemen = 8;
  EXPECT_NE(ensimmainen, yhteenveto(toinen));
}

TEST(Simulaatio, VuosiNeljallaPelaajallaPelataanLoppuunIlmanRikkeita) {
  const Simulaatiotulos tulos = simuloi(testiluettelot(), simulaatio(3, 1, 4));
  EXPECT_TRUE(tulos.rikkeet.empty()) << tulos.rikkeet.front();
  ASSERT_EQ(tulos.kaudet.size(), 1U);
  EXPECT_EQ(tulos.kuukausia, 13);  // January to the next January
  EXPECT_NE(tulos.kaudet[0].mestari, 0);
  EXPECT_NE(tulos.kaudet[0].cupvoittaja, 0);
  // The four human teams make up division 4: two arena battles in each of its six
  // league rounds, and the cup on top.
  EXPECT_GT(tulos.taisteluja, 2 * 6);
  EXPECT_EQ(tulos.vastaamattomia, 0);
}

TEST_F(Tallennuskansio, TallentaminenEiMuutaPelia) {
  Simulaatioasetukset asetukset = simulaatio(11, 1, 2);
  const std::string ilman = yhteenveto(asetukset);
  asetukset.tallennuskansio = kansio.string();
  std::filesystem::create_directories(kansio);
  EXPECT_EQ(ilman, yhteenveto(asetukset));
}

TEST_F(Tallennuskansio, JokaisenKuukaudenTallennusAukeaaPeliinJaLuetaanSamoiksiTavuiksi) {
  std::filesystem::create_directories(kansio);
  Simulaatioasetukset tallentava = simulaatio(5, 1, 2);
  tallentava.tallennuskansio = kansio.string();
  const Simulaatiotulos tulos = simuloi(testiluettelot(), tallentava);
  ASSERT_TRUE(tulos.rikkeet.empty()) << tulos.rikkeet.front();

  std::vector<std::string> nimet;
  for (const auto& tiedosto : std::filesystem::directory_iterator(kansio)) {
    if (tiedosto.path().extension() == ".UL5") nimet.push_back(tiedosto.path().filename().string());
  }
  std::sort(nimet.begin(), nimet.end());
  ASSERT_EQ(nimet.size(), 13U);
  EXPECT_EQ(nimet.front(), "0900-01.UL5");
  EXPECT_EQ(nimet.back(), "0901-01.UL5");

  for (std::size_t kuukausia = 1; const std::string& nimi : nimet) {
    const std::string polku = (kansio / nimi).string();
    const auto data = lueTallennus(polku);
    ASSERT_TRUE(data) << nimi;
    const auto maailma = puraTallennus(testiluettelot(), *data);
    ASSERT_TRUE(maailma) << nimi;
    EXPECT_EQ(koodaaTallennus(*maailma), *data) << nimi;

    // The game's own "Avaa..." takes it and lands in the month the name tells.
    SkriptattuEsitys esitys;
    Peli peli{testiluettelot(), esitys, 1};
    esitys.tiedostot.emplace_back(polku);
    valikkokomento(peli, Komento::Avaa);
    EXPECT_EQ(peli.naytto.teksti, "Tilanne on avattu.") << nimi;
    EXPECT_EQ(peli.maailma.vuosi, std::stoi(nimi.substr(0, 4))) << nimi;
    EXPECT_EQ(peli.maailma.kuukausi, std::stoi(nimi.substr(5, 2))) << nimi;
    // Its companion brings every month start so far.
    EXPECT_EQ(peli.historia.joukkue(1).kuukaudet.size(), kuukausia++) << nimi;
  }
}

}  // namespace
}  // namespace ulvera
