// SPDX-License-Identifier: GPL-3.0-or-later
// The history the game writes as it plays: a seeded year of two players, and a
// small world for the ranks, the best skills, the cup rounds and the kills.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../kulku/tallennus_kehys.h"
#include "calendar/historian_kirjaus.h"
#include "calendar/sarja.h"
#include "kulku/komennot.h"
#include "ui/joukkuevarit.h"

namespace ulvera {
namespace {

class HistorianVuosi : public ::testing::Test, public Testipeli<11> {
 protected:
  void SetUp() override { pelaaKuukausia(peli, esitys, 12); }
  const JoukkueenHistoria& historia(int16_t t) const { return peli.historia.joukkue(t); }
};

TEST_F(HistorianVuosi, JokainenKuukaudenAlkuJaVuodenLoppuKirjataan) {
  ASSERT_EQ(peli.maailma.vuosi, 901);
  for (int16_t t = 1; t <= joukkueita; ++t) {
    ASSERT_EQ(historia(t).kuukaudet.size(), 13U) << t;
    for (std::size_t i = 0; i < 13; ++i) {
      EXPECT_EQ(historia(t).kuukaudet[i].vuosi, i < 12 ? 900 : 901) << t;
      EXPECT_EQ(historia(t).kuukaudet[i].kuukausi, static_cast<int16_t>(i % 12 + 1)) << t;
    }
    ASSERT_EQ(historia(t).vuodet.size(), 1U) << t;
    EXPECT_EQ(historia(t).vuodet[0].vuosi, 900) << t;
  }
  // The human team's numbers as they stood when the new month began; nobody has
  // played his turn since.
  const Joukkue& ihminen = peli.maailma.joukkue(1);
  const Kuukausikirjaus& nyt = historia(1).kuukaudet.back();
  EXPECT_EQ(nyt.rahat, ihminen.rahat);
  EXPECT_EQ(nyt.tyytyvaisyys, ihminen.tyytyvaisyys);
  EXPECT_EQ(nyt.gladiaattoreita, ihminen.lkm);
  EXPECT_EQ(nyt.divisioona, ihminen.divisioona);
  EXPECT_EQ(nyt.sija, ihminen.sija);  // no wins yet: the table reads the places
}

TEST_F(HistorianVuosi, SarjanTikasJaVoitotPysyvatKoossa) {
  for (std::size_t i = 0; i < 13; ++i) {
    std::set<int16_t> tikas;
    for (int16_t t = 1; t <= joukkueita; ++t) {
      const Kuukausikirjaus& k = historia(t).kuukaudet[i];
      tikas.insert(sarjatikas(k.divisioona, k.sija));
      if (i == 0 || i == 12) {
        EXPECT_EQ(k.sarjavoitot, 0) << t << " " << i;
      } else {
        EXPECT_GE(k.sarjavoitot, historia(t).kuukaudet[i - 1].sarjavoitot) << t << " " << i;
      }
    }
    EXPECT_EQ(tikas.size(), 16U) << i;
    EXPECT_EQ(*tikas.begin(), 1);
    EXPECT_EQ(*tikas.rbegin(), 16);
  }
}

// No league match is played in November or December: the year ends as December
// began, one champion on top of division 1, the cup's rounds thinning by halves,
// and one team up and one down at each division boundary.
TEST_F(HistorianVuosi, VuodenLoppuTaulukoineenCupeineenJaSiirtoineen) {
  int mestareita = 0;
  std::map<int16_t, int> cupkierroksilla;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Vuosikirjaus& v = historia(t).vuodet[0];
    const Kuukausikirjaus& joulukuu = historia(t).kuukaudet[11];
    EXPECT_EQ(v.divisioona, joulukuu.divisioona) << t;
    EXPECT_EQ(v.sija, joulukuu.sija) << t;
    EXPECT_EQ(v.sarjavoitot, joulukuu.sarjavoitot) << t;
    if (v.mestari) {
      ++mestareita;
      EXPECT_EQ(sarjatikas(v.divisioona, v.sija), 1) << t;
    }
    ++cupkierroksilla[v.cupkierros];
    int16_t uusi = v.divisioona;
    if (v.sija == sijoja && v.divisioona < divisioonia) ++uusi;
    if (v.sija == 1 && v.divisioona > 1) --uusi;
    EXPECT_EQ(historia(t).kuukaudet[12].divisioona, uusi) << t;
  }
  EXPECT_EQ(mestareita, 1);
  EXPECT_EQ(cupkierroksilla, (std::map<int16_t, int>{{1, 8}, {2, 4}, {3, 2}, {4, 1}, {cup_voitettu, 1}}));
}

// The seed decides every point; these are the human team's first and last.
TEST_F(HistorianVuosi, SiemenPaattaaPisteet) {
  EXPECT_EQ(historia(1).kuukaudet.front(), (Kuukausikirjaus{900, 1, 4, 4, 0, 890, 70, 4, 149}));
  EXPECT_EQ(historia(1).vuodet.front(), (Vuosikirjaus{900, 4, 2, 5, false, 1, 18}));
}

// "Historia" opens on the current human team with every team's colour, and a new
// game's history starts afresh.
TEST_F(HistorianVuosi, IkkunaAukeaaJaUusiPeliAloittaaAlusta) {
  valikkokomento(peli, Komento::Historia);
  ASSERT_TRUE(esitys.historia.has_value());
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Historia),
            std::vector<std::string>{peli.maailma.joukkue(peli.maailma.nykyjoukkue).nimi.trimmattu()});
  EXPECT_EQ(esitys.historia->historia, peli.historia);
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Historianakyma::Joukkue& j = esitys.historia->joukkueet[static_cast<std::size_t>(t)];
    EXPECT_EQ(j.vari, joukkueenVari(peli.maailma, t)) << t;
    EXPECT_EQ(j.ihminen, peli.maailma.joukkue(t).tietokone == 0) << t;
  }

  esitys.tekstit = {"1", "Uudet"};
  esitys.kyllaEi = {true};
  ASSERT_TRUE(aloitaUusiPeli(peli));
  kuukaudenAlku(peli);
  for (int16_t t = 1; t <= joukkueita; ++t) {
    EXPECT_EQ(historia(t).kuukaudet.size(), 1U) << t;
    EXPECT_TRUE(historia(t).vuodet.empty()) << t;
  }
}

// A world of sixteen teams laid out as a new game lays them out, each with two
// gladiators.
class PieniHistoria : public ::testing::Test {
 protected:
  void SetUp() override { rakennaSarjapaikat(m); }
  Maailma m = pieniMaailma();
  Historia historia;
};

TEST_F(PieniHistoria, ParasTaitoOnKorkeinHyokkaysTorjuntaTaiVaisto) {
  struct Tapaus {
    std::size_t rivi, luokka;
    int16_t arvo;
  };
  const Tapaus tapaukset[] = {{kyky_hyokkays, 0, 12},
                              {kyky_hyokkays, 3, 50},
                              {kyky_torjunta, 2, 55},
                              {kyky_hyokkays, kyky_vaisto, 60}};
  Gladiaattori g;
  EXPECT_EQ(parasTaito(g), 0);
  for (const Tapaus& tapaus : tapaukset) {
    g.kyky[tapaus.rivi][tapaus.luokka] = tapaus.arvo;
    EXPECT_EQ(parasTaito(g), tapaus.arvo);
  }
}

TEST_F(PieniHistoria, SijaTuleeVoitoistaJaTasapeliAlemmalleSijalle) {
  // Division 1 holds teams 13..16 on places 4..1.
  m.joukkue(13).sarjavoitot = 2;
  m.joukkue(14).sarjavoitot = 2;
  m.joukkue(16).sarjavoitot = 1;
  m.gladiaattori(13, 1).kyky[kyky_hyokkays][1] = 40;
  m.gladiaattori(13, 2).kyky[kyky_torjunta][2] = 30;
  m.gladiaattori(13, 3).kyky[kyky_hyokkays][1] = 90;  // beyond lkm: not in the team
  m.joukkue(13).rahat = -250;
  kirjaaKuukausi(historia, m);
  const std::map<int16_t, int16_t> sijat = {{14, 1}, {13, 2}, {16, 3}, {15, 4}};
  for (const auto& [t, sija] : sijat) EXPECT_EQ(historia.joukkue(t).kuukaudet.back().sija, sija) << t;
  EXPECT_EQ(historia.joukkue(13).kuukaudet.back(), (Kuukausikirjaus{901, 5, 1, 2, 2, -250, 0, 2, 70}));

  // The same month again replaces its point.
  m.joukkue(13).rahat = 100;
  kirjaaKuukausi(historia, m);
  ASSERT_EQ(historia.joukkue(13).kuukaudet.size(), 1U);
  EXPECT_EQ(historia.joukkue(13).kuukaudet.back().rahat, 100);
}

TEST_F(PieniHistoria, VuodenLopunCupkierrosJaKaadot) {
  m.cupkaavio[1][1][1] = 5;  // out in round 1
  m.cupkaavio[2][1][1] = 6;
  m.cupkaavio[2][1][2] = 6;
  m.cupkaavio[1][1][4] = 6;  // lost the final
  m.cupkaavio[2][1][4] = 7;
  m.joukkue(7).cupmestari = 1;
  m.gladiaattori(5, 1).vuoden_kaadot = 3;
  m.gladiaattori(5, 2).vuoden_kaadot = 4;
  m.gladiaattori(5, 3).vuoden_kaadot = 9;  // beyond lkm
  m.joukkue(16).sarjavoitot = 5;
  kirjaaVuodenLoppu(historia, m);
  const std::map<int16_t, int16_t> kierrokset = {{5, 1}, {6, 4}, {7, cup_voitettu}, {8, 0}};
  for (const auto& [t, kierros] : kierrokset)
    EXPECT_EQ(historia.joukkue(t).vuodet.back().cupkierros, kierros) << t;
  EXPECT_EQ(historia.joukkue(5).vuodet.back().kaadot, 7);
  EXPECT_TRUE(historia.joukkue(16).vuodet.back().mestari);
  EXPECT_FALSE(historia.joukkue(15).vuodet.back().mestari);
  EXPECT_EQ(historia.joukkue(16).vuodet.back(), (Vuosikirjaus{901, 1, 1, 5, true, 0, 0}));
}

}  // namespace
}  // namespace ulvera
