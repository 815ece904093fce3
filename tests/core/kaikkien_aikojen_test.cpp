// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kaikkien_aikojen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/maailma.h"
#include "core/top10.h"

namespace ulvera {
namespace {

// A league whose teams 1..16 stand in division 4 - (t-1)/4, so a higher index
// stands higher; every team starts empty.
class KaikkienAikojen : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int16_t t = 1; t <= 16; ++t) {
      m.joukkueet[t].divisioona = static_cast<int16_t>(4 - (t - 1) / 4);
      m.joukkueet[t].sija = static_cast<int16_t>(4 - (t - 1) % 4);
    }
    tyhjennaKaikkienAikojen(m);
  }

  Gladiaattori& lisaa(int16_t joukkue, int16_t kaadot, const std::string& nimi) {
    Joukkue& j = m.joukkueet[joukkue];
    Gladiaattori& g = j.gladiaattorit[++j.lkm];
    g.kaadot = kaadot;
    g.nimi.aseta(nimi);
    return g;
  }

  // Names and kills of the entries top down, "-" for an empty one.
  std::vector<std::string> lista() const {
    std::vector<std::string> rivit;
    for (int i = 1; i <= 10; ++i) {
      const Gladiaattori& e = m.kaikkien_aikojen[i];
      rivit.push_back(e.kaadot == -1 ? "-"
                                     : e.nimi.trimmattu() + " " + std::to_string(e.kaadot) +
                                           (onJaadytetty(e) ? "*" : ""));
    }
    return rivit;
  }

  Maailma m;
};

TEST_F(KaikkienAikojen, VainJoukkueidenTodellisetGladiaattorit) {
  lisaa(3, 4, "Aatu");
  lisaa(9, 2, "Beata");
  // Stale records behind lkm and in an empty team never count.
  m.joukkueet[3].gladiaattorit[2].kaadot = 50;
  m.joukkueet[7].gladiaattorit[1].kaadot = 40;
  m.joukkueet[0].gladiaattorit[1].kaadot = 30;
  paivitaKaikkienAikojen(m);
  EXPECT_EQ(lista(), (std::vector<std::string>{"Aatu 4", "Beata 2", "-", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(m.kaikkien_aikojen[1].valittu, 3);
  EXPECT_EQ(m.kaikkien_aikojen[1].loukkaantunut, 1);
  EXPECT_EQ(m.kaikkien_aikojen[2].valittu, 9);
}

TEST_F(KaikkienAikojen, TasatilanteessaSarjassaYlempanaOlevaEnsin) {
  lisaa(2, 5, "Nelosessa");       // division 4
  lisaa(14, 5, "Ykkosessa");      // division 1
  lisaa(14, 5, "YkkosenToinen");  // same team: slot order
  lisaa(6, 7, "Kolmosessa");
  paivitaKaikkienAikojen(m);
  EXPECT_EQ(lista(), (std::vector<std::string>{"Kolmosessa 7", "Ykkosessa 5", "YkkosenToinen 5",
                                               "Nelosessa 5", "-", "-", "-", "-", "-", "-"}));
}

TEST_F(KaikkienAikojen, ElavatRakennetaanUudelleenJaKymmenesPutoaa) {
  for (int16_t i = 1; i <= 11; ++i) lisaa(i, i, "G" + std::to_string(i));
  paivitaKaikkienAikojen(m);
  EXPECT_EQ(lista().front(), "G11 11");
  EXPECT_EQ(lista().back(), "G2 2");

  m.joukkueet[1].gladiaattorit[1].kaadot = 20;  // G1 overtakes everybody
  paivitaKaikkienAikojen(m);
  EXPECT_EQ(lista(), (std::vector<std::string>{"G1 20", "G11 11", "G10 10", "G9 9", "G8 8", "G7 7", "G6 6",
                                               "G5 5", "G4 4", "G3 3"}));
}

TEST_F(KaikkienAikojen, JaadytettyPitaaPaikkansaTasaluvullaEikaVahemmalla) {
  lisaa(1, 9, "Kuningas");
  lisaa(2, 7, "Kolmas");
  lisaa(3, 8, "Toinen");
  paivitaKaikkienAikojen(m);
  jaadytaKaataja(m, 2, 1);
  // He leaves his team; the stale slot must not come back as a live entry.
  m.joukkueet[2].lkm = 0;
  lisaa(4, 7, "Tasaluku");
  paivitaKaikkienAikojen(m);
  EXPECT_EQ(lista(), (std::vector<std::string>{"Kuningas 9", "Toinen 8", "Kolmas 7*", "Tasaluku 7", "-", "-",
                                               "-", "-", "-", "-"}));

  m.joukkueet[4].gladiaattorit[1].kaadot = 8;  // more than the frozen entry: passes him
  paivitaKaikkienAikojen(m);
  EXPECT_EQ(lista()[2], "Toinen 8");
  EXPECT_EQ(lista()[3], "Kolmas 7*");
}

TEST_F(KaikkienAikojen, JaadytysKoskeeVainLahtijanElavaaMerkintaa) {
  lisaa(5, 3, "Lahtija");
  lisaa(5, 2, "Jaaja");
  jaadytaKaataja(m, 8, 1);  // nobody there: nothing frozen
  EXPECT_EQ(lista()[0], "Lahtija 3");
  jaadytaKaataja(m, 5, 1);
  // He leaves: the next one moves down into his slot and is listed live.
  m.joukkueet[5].gladiaattorit[1] = m.joukkueet[5].gladiaattorit[2];
  m.joukkueet[5].lkm = 1;
  paivitaKaikkienAikojen(m);
  EXPECT_EQ(lista(),
            (std::vector<std::string>{"Lahtija 3*", "Jaaja 2", "-", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(m.kaikkien_aikojen[1].valittu, 5);
  EXPECT_EQ(m.kaikkien_aikojen[1].loukkaantunut, 1);
  EXPECT_EQ(m.kaikkien_aikojen[2].loukkaantunut, 1);
}

TEST(Top10, ArvoKirjoitetaanJaValitutMerkitaan) {
  Maailma m;
  for (int16_t t = 1; t <= 16; ++t) {
    m.joukkueet[t].divisioona = static_cast<int16_t>(4 - (t - 1) / 4);
    m.joukkueet[t].sija = static_cast<int16_t>(4 - (t - 1) % 4);
    m.joukkueet[t].lkm = 1;
    m.joukkueet[t].gladiaattorit[1].moraali = static_cast<float>(t % 3) - 1.0F;  // -1, 0, 1
  }
  const auto rivit = valitseTop10(m, [](const Gladiaattori& g) { return g.moraali; });
  ASSERT_EQ(rivit.size(), 10U);
  // Morale 1 (teams 2, 5, ..., 14) from the top of the league down, then morale 0.
  EXPECT_EQ(rivit[0], (Top10Rivi{14, 1, 1.0F}));
  EXPECT_EQ(rivit[1], (Top10Rivi{11, 1, 1.0F}));
  EXPECT_EQ(rivit[4], (Top10Rivi{2, 1, 1.0F}));
  EXPECT_EQ(rivit[5], (Top10Rivi{16, 1, 0.0F}));
  EXPECT_EQ(rivit[9], (Top10Rivi{4, 1, 0.0F}));
  EXPECT_EQ(m.joukkueet[1].gladiaattorit[1].lajittelu, 0.0F) << "written but not picked";
  EXPECT_EQ(m.joukkueet[16].gladiaattorit[1].lajittelu, -99.0F);
  EXPECT_EQ(m.joukkueet[15].gladiaattorit[1].lajittelu, -1.0F);
}

}  // namespace
}  // namespace ulvera
