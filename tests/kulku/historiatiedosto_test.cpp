// SPDX-License-Identifier: GPL-3.0-or-later
// The history's companion file: its name beside the save, a round trip of every
// field, texts that are no history of the save, and the loads of a save whose
// companion is there, missing, damaged or left from another save.

#include "kulku/historiatiedosto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "kulku/komennot.h"
#include "kulku/tallennus.h"
#include "tallennus_kehys.h"
#include "tiedostokehys.h"

namespace ulvera {
namespace {

namespace fs = std::filesystem;

const Tallennusdata tallenne(tallennuksen_koko, 7);
constexpr const char* vioittunut = "Historiatiedosto oli vioittunut, joten historia alkaa tästä kuukaudesta.";

Historia esimerkki() {
  Historia h;
  h.joukkue(1).kuukaudet = {{900, 1, 4, 4, 0, 1500, 50, 4, 160}, {900, 2, 4, 3, 1, -320, 47, 5, 201}};
  h.joukkue(1).vuodet = {{900, 4, 1, 5, false, 2, 11}};
  h.joukkue(16).kuukaudet = {{30000, 12, 1, 1, std::numeric_limits<int16_t>::max(),
                              std::numeric_limits<int32_t>::min(), std::numeric_limits<int16_t>::min(), 9,
                              std::numeric_limits<int32_t>::max()}};
  h.joukkue(16).vuodet = {{900, 1, 1, 6, true, cup_voitettu, 0}};
  return h;
}

TEST(Historiatiedosto, NimiSeuraaTallennusta) {
  const std::pair<std::string, std::string> nimet[] = {{"kansio/PELI.UL5", "kansio/PELI.UL5H"},
                                                       {"peli.ul5", "peli.UL5H"},
                                                       {"peli.bak", "peli.bak.UL5H"},
                                                       {"peli", "peli.UL5H"},
                                                       {"Ääliöt.UL5", "Ääliöt.UL5H"}};
  for (const auto& [tallennus, historia] : nimet) EXPECT_EQ(historiapolku(tallennus), historia) << tallennus;
}

TEST(Historiatiedosto, JokainenKenttaPalaaSamana) {
  const std::string teksti = koodaaHistoria(esimerkki(), tallenne);
  EXPECT_EQ(teksti.rfind("Ulvera 5 historia 1\ntallenne ", 0), 0U);
  EXPECT_NE(teksti.find("\nk 1 900 2 4 3 1 -320 47 5 201\n"), std::string::npos);
  EXPECT_NE(teksti.find("\nv 16 900 1 1 6 1 5 0\n"), std::string::npos);
  EXPECT_EQ(puraHistoria(teksti, tallenne), esimerkki());
  EXPECT_EQ(puraHistoria(koodaaHistoria(Historia{}, tallenne), tallenne), Historia{});
}

// The fingerprint is the standard 64-bit FNV-1a.
TEST(Historiatiedosto, TunnisteOnFnv1a) {
  EXPECT_EQ(tallenteenTunniste({}), 0xcbf29ce484222325ULL);
  const uint8_t a[] = {'a'};
  EXPECT_EQ(tallenteenTunniste(a), 0xaf63dc4c8601ec8cULL);
}

// Each text differs from a good history in one way; none of them reads.
TEST(Historiatiedosto, VioittunuttaEiLueta) {
  const std::string hyva = koodaaHistoria(esimerkki(), tallenne);
  const std::string alku = hyva.substr(0, hyva.find("k "));
  Tallennusdata toinen = tallenne;
  toinen[500] = 8;
  const std::string tapaukset[] = {
      "",
      hyva.substr(0, hyva.size() - 1),                       // the last line cut short
      "Ulvera 5 historia 2" + hyva.substr(hyva.find('\n')),  // a later version
      alku + "x 1 900 1 4 4 0 1500 50 4 160\n",              // an unknown record
      alku + "k 1 900 1 4 4 0 1500 50 4\n",                  // a number missing
      alku + "k 1 900 1 4 4 0 1500 50 4 160 1\n",            // one too many
      alku + "k 17 900 1 4 4 0 1500 50 4 160\n",             // no such team
      alku + "k 0 900 1 4 4 0 1500 50 4 160\n",
      alku + "k 1 900 13 4 4 0 1500 50 4 160\n",       // no such month
      alku + "k 1 900 1 5 4 0 1500 50 4 160\n",        // no such division
      alku + "k 1 900 1 4 0 0 1500 50 4 160\n",        // no such place
      alku + "k 1 900 1 4 4 40000 1500 50 4 160\n",    // beyond 16 bits
      alku + "k 1 900 1 4 4 0 3000000000 50 4 160\n",  // beyond 32 bits
      alku + "k 1 900 1 4 4 0 15x0 50 4 160\n",
      alku + "k 1 900 1 4 4 0  1500 50 4 160\n",
      alku + "k 1 900 1 4 4 0 1500 50 4 160\r\n",
      alku + "v 1 900 4 1 5 2 2 11\n",  // a champion of 2
      alku + "v 1 900 4 1 5 0 6 11\n",  // no such cup round
      alku + "\n",
  };
  for (const std::string& teksti : tapaukset) EXPECT_FALSE(puraHistoria(teksti, tallenne)) << teksti;
  EXPECT_FALSE(puraHistoria(hyva, toinen)) << "another save's history";
}

class HistoriaTallennuksessa : public ::testing::Test {
 protected:
  void SetUp() override {
    kansio = testinKansio("ulvera_historia");
    polku = (kansio / "peli.UL5").string();
    pelaaKuukausia(peli, esitys, 3);
  }
  void TearDown() override { fs::remove_all(kansio); }

  void tallenna() {
    esitys.tiedostot.push_back(polku);
    valikkokomento(peli, Komento::Tallenna);
  }

  // A fresh program loads the file.
  Peli& avaa() {
    avaava.tiedostot.push_back(polku);
    valikkokomento(toinen, Komento::Avaa);
    return toinen;
  }

  void kirjoitaHistoriaksi(const std::string& teksti) {
    std::ofstream{historiapolku(polku), std::ios::binary} << teksti;
  }

  fs::path kansio;
  std::string polku;
  SkriptattuEsitys esitys;
  Peli peli{testiluettelot(), esitys, 5};
  SkriptattuEsitys avaava;
  Peli toinen{testiluettelot(), avaava, 6};
};

TEST_F(HistoriaTallennuksessa, HistoriaKulkeeTallennuksenMukana) {
  ASSERT_EQ(peli.historia.joukkue(1).kuukaudet.size(), 4U);
  tallenna();
  EXPECT_EQ(peli.naytto.teksti, "Tilanne on talletettu.");
  EXPECT_EQ(fs::file_size(polku), tallennuksen_koko);
  EXPECT_EQ(avaa().naytto.teksti, "Tilanne on avattu.");
  EXPECT_EQ(toinen.historia, peli.historia);
}

// Without a companion of its own the save loads as before and the history starts
// at its month; a damaged companion says so once.
TEST_F(HistoriaTallennuksessa, PuuttuvaTaiVioittunutHistoriaAlkaaAvatustaKuukaudesta) {
  tallenna();
  const auto alkaaTasta = [&](const Peli& p) {
    for (int16_t t = 1; t <= joukkueita; ++t) {
      ASSERT_EQ(p.historia.joukkue(t).kuukaudet.size(), 1U) << t;
      EXPECT_EQ(p.historia.joukkue(t).kuukaudet[0].kuukausi, peli.maailma.kuukausi) << t;
      EXPECT_TRUE(p.historia.joukkue(t).vuodet.empty()) << t;
    }
  };
  fs::remove(historiapolku(polku));
  EXPECT_EQ(avaa().naytto.teksti, "Tilanne on avattu.");
  alkaaTasta(toinen);

  kirjoitaHistoriaksi("Ulvera 5 historia 1\nroskaa\n");
  EXPECT_EQ(avaa().naytto.teksti, vioittunut);
  alkaaTasta(toinen);
  EXPECT_EQ(toinen.maailma.kuukausi, peli.maailma.kuukausi);

  // A companion from another save of the same game: the save is not its own.
  kirjoitaHistoriaksi(koodaaHistoria(peli.historia, Tallennusdata(tallennuksen_koko, 0)));
  EXPECT_EQ(avaa().naytto.teksti, vioittunut);
  alkaaTasta(toinen);
}

TEST_F(HistoriaTallennuksessa, HistorianKirjoitusvirheEiKaadaTallennusta) {
  fs::create_directory(historiapolku(polku));  // the companion's name taken by a folder
  tallenna();
  EXPECT_EQ(peli.naytto.teksti, "Tilanne on talletettu, mutta sen historiaa ei voitu tallentaa.");
  EXPECT_FALSE(tallentamattomiaMuutoksia(peli));  // the save itself is on disk
  EXPECT_EQ(avaa().naytto.teksti, vioittunut);
  EXPECT_EQ(toinen.maailma.kuukausi, peli.maailma.kuukausi);
}

}  // namespace
}  // namespace ulvera
