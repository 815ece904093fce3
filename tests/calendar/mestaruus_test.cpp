// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "calendar/cup.h"
#include "calendar/sarjataulukko.h"
#include "liigakehys.h"
#include "../ui/nakyva.h"

namespace ulvera {
namespace {

// rakenna(1, …) makes only team 1 human, so team 9 is a computer team.
constexpr int16_t ihminen = 1;
constexpr int16_t kone = 9;

class Mestaruus : public Liigakehys {
 protected:
  // Each test, and each case of a table, starts from alusta.
  void SetUp() override { alusta(); }

  // A fresh October of year 900 for each case of a table.
  void alusta() {
    // The world is reset before rebuilding, so the money, titles and morale from the previous case
    // do not carry over.
    peli.maailma = Maailma{};
    esitys.tapahtumat.clear();
    rakenna(1, 10);
    for (const int16_t t : {ihminen, kone}) {
      Joukkue& j = joukkue(t);
      // Both teams share one name, so either one's message is titled "Leijonat".
      j.nimi.aseta("Leijonat");
      j.tyytyvaisyys = 50;
      j.lkm = 2;
      // The expected results show the boosts: the league title takes −8 to 7 (+15) and the cup
      // takes it to 2 (+10), while 3 is held at 10 both times.
      j.gladiaattorit[1].moraali = -8.0F;
      j.gladiaattorit[2].moraali = 3.0F;
    }
  }
  // Expects exactly one event, a Viesti with this title, and returns its text. An empty list
  // returns "" instead of indexing past the end.
  std::string ainoaViesti(const std::string& otsikko) const {
    EXPECT_EQ(esitys.tapahtumat.size(), 1U);
    if (esitys.tapahtumat.empty()) return {};
    EXPECT_EQ(esitys.tapahtumat[0].laji, SkriptattuEsitys::Laji::Viesti);
    EXPECT_EQ(esitys.tapahtumat[0].otsikko, otsikko);
    return esitys.tapahtumat[0].teksti;
  }
};

// The closing paragraph of a human team's league-title message; a computer team gets only the
// headline.
const std::string sarjajuhla =
    "Joukkueen johtoporras HULLAANTUU ja antaa sinulle 3000 kultarahan palkkion TAVOITELLUSTA SARJAMESTARUUDESTA!\n\n"
    "Kaupungin väki kokoontuu KAUPPATORILLE juhlimaan voittoasi ja voitokkaita LEIJONAN lailla taistelleita "
    "gladiaattoreitasi.";

// mestaruus pays 3000 kr to any team (3000 → 6000). A human's content rises from 50 to 90, while a
// computer's stays 50. Only a first title adds the "at last" paragraph, and the title count grows
// by one.
TEST_F(Mestaruus, SarjamestaruudenViestiJaPalkinto) {
  struct Tapaus {
    int16_t joukkue;
    int16_t aiemmat;
    std::string viesti;
    int16_t tyytyvaisyys;
  };
  const Tapaus tapaukset[] = {
      {ihminen, 0,
       "Vuoden 900 MESTARIJOUKKUE on Leijonat!\n\n"
       "ONNEKSI OLKOON, TEIT SEN! VOITIT LOPULTAKIN SARJAMESTARUUDEN, KAIKKEIN ARVOSTETUIMMAN PALKINNON!\n\n" +
           sarjajuhla,
       90},
      {ihminen, 2, "Vuoden 900 MESTARIJOUKKUE on Leijonat!\n\n" + sarjajuhla, 90},
      {kone, 0, "Vuoden 900 MESTARIJOUKKUE on Leijonat!", 50},
  };
  for (const Tapaus& t : tapaukset) {
    alusta();
    Joukkue& j = joukkue(t.joukkue);
    j.mestaruudet = t.aiemmat;

    mestaruus(peli, t.joukkue);

    EXPECT_EQ(ainoaViesti("Leijonat"), t.viesti);
    EXPECT_EQ(j.rahat, 6000);
    EXPECT_EQ(j.tyytyvaisyys, t.tyytyvaisyys);
    EXPECT_EQ(j.mestaruudet, t.aiemmat + 1);
    EXPECT_FLOAT_EQ(j.gladiaattorit[1].moraali, 7.0F);
    EXPECT_FLOAT_EQ(j.gladiaattorit[2].moraali, 10.0F) << "morale stays within its limits";
  }
}

// etene with round 4 wins the final for the team. It pays 1500 kr (3000 → 4500) and sets
// cupmestari. It adds one cup win, and a human's content rises from 50 to 70.
TEST_F(Mestaruus, CupinFinaalinVoittajaJuhlitaan) {
  struct Tapaus {
    int16_t joukkue;
    std::string viesti;
    int16_t tyytyvaisyys;
  };
  const Tapaus tapaukset[] = {
      {ihminen,
       "Vuoden 900 CUP-mestari on Leijonat!\n\n"
       "Joukkueen johtoporras on ERITTÄIN tyytyväinen CUPin voitosta ja päättää antaa sinulle 1500 kultarahan "
       "palkkion!\n\n"
       "Kaupungin väki kokoontuu KAUPPATORILLE palvomaan parvekkeelta huiskuttavia SANKARIGLADIAATTOREJASI ja "
       "hoilaamaan 'Oomme sankareita kaikki...'",
       70},
      {kone, "Vuoden 900 CUP-mestari on Leijonat!", 50},
  };
  for (const Tapaus& t : tapaukset) {
    alusta();
    Joukkue& j = joukkue(t.joukkue);
    j.cupvoitot = 1;
    // Before the final no team has cupmestari set, so the champion field is blank.
    EXPECT_EQ(paivitaCupnimet(peli.maailma).cupnimi5, std::string(16, ' '));

    etene(peli, 4, t.joukkue, 1);

    EXPECT_EQ(ainoaViesti("Leijonat"), t.viesti);
    EXPECT_EQ(j.rahat, 4500);
    EXPECT_EQ(j.tyytyvaisyys, t.tyytyvaisyys);
    EXPECT_EQ(j.cupmestari, 1);
    EXPECT_EQ(j.cupvoitot, 2);
    EXPECT_FLOAT_EQ(j.gladiaattorit[1].moraali, 2.0F);
    EXPECT_FLOAT_EQ(j.gladiaattorit[2].moraali, 10.0F);
    EXPECT_EQ(paivitaCupnimet(peli.maailma).cupnimi5, "Leijonat        ");
  }
}

// Winning the cup as the current team refreshes the header's money to 3000 + 1500 = 4500. A league
// prize to team 9 must not change it.
TEST_F(Mestaruus, NykyisenJoukkueenOtsikkoPaivittyy) {
  peli.maailma.nykyjoukkue = ihminen;
  etene(peli, 4, ihminen, 1);
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[2], "Rahat 4500 kr");
  mestaruus(peli, kone);
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[2], "Rahat 4500 kr") << "another team's prize leaves the header";
}

}  // namespace
}  // namespace ulvera
