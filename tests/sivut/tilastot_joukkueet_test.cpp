// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/teksti.h"
#include "sivut/tilastot.h"
#include "races/alokas.h"
#include "tilastokehys.h"
#include "kulku/komennot.h"

namespace ulvera {
namespace {

using Joukkuetilastot = Tilastokehys;

// Every row of a team list starts with 24 spaces of indentation.
const std::string sisennys(24, ' ');

// Equal values: the higher team index first, zeros included.
TEST_F(Joukkuetilastot, CupVoitotKokonaisuudessaan) {
  peli.maailma.joukkueet[3].cupvoitot = 2;
  peli.maailma.joukkueet[9].cupvoitot = 2;
  peli.maailma.joukkueet[5].cupvoitot = 1;
  valikkokomento(peli, Komento::CupVoitot);
  EXPECT_EQ(sivu().otsikko, "CUP-VOITOT JOUKKUEITTAIN");
  std::string odotettu = "\n\n" + sisennys + "SIJA  JOUKKUE             VOITOT\n";
  // Teams 3 and 9 tie at 2 wins, and the higher index, 9, goes first. The teams with no wins
  // follow from 16 downward, skipping those already listed.
  const int jarjestys[] = {9, 3, 5, 16, 15, 14, 13, 12, 11, 10, 8, 7, 6, 4, 2, 1};
  const int voitot[] = {2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 16; ++i) {
    odotettu += "\n" + sisennys + tayta(6, std::to_string(i + 1) + ".") +
                tayta(20, "Joukkue " + std::to_string(jarjestys[i])) + tayta(4, std::to_string(voitot[i]));
  }
  EXPECT_EQ(sivu().teksti, odotettu);
  // The listing leaves the lajittelu field of a listed team at -99.
  EXPECT_EQ(peli.maailma.joukkueet[9].lajittelu, -99);
}

TEST(Voittoprosentti, PyoristysJaOtteluitta) {
  struct Tapaus {
    int16_t voittoja, tappioita, prosentti;
  };
  // The percentage rounds to the nearest whole number, with halves going to the even neighbour:
  // 1/8 is 12.5 and gives 12, while 3/8 is 37.5 and gives 38. With no matches it is 0.
  for (const Tapaus t : {Tapaus{1, 2, 33}, Tapaus{0, 0, 0}, Tapaus{2, 1, 67}, Tapaus{1, 7, 12},
                         Tapaus{3, 5, 38}, Tapaus{4, 0, 100}}) {
    Joukkue j;
    j.voittoja = t.voittoja;
    j.tappioita = t.tappioita;
    EXPECT_EQ(voittoprosentti(j), t.prosentti) << t.voittoja << "/" << t.tappioita;
  }
}

// The first row of every team list: its title, its column and the best team's value.
TEST_F(Joukkuetilastot, JokainenJoukkuelista) {
  Joukkue& j = peli.maailma.joukkueet[7];
  j.mestaruudet = 3;
  j.voittoja = 1;
  j.tappioita = 2;
  Gladiaattori& a = lisaa(7, "A");
  a.voima = 40;
  a.palkka = 150;
  Gladiaattori& b = lisaa(7, "B");
  b.kesto = 30;
  b.palkka = 90;
  // The toughness of a team is the sum of its members' kovuusVarusteineen values.
  const int16_t kovuus =
      static_cast<int16_t>(kovuusVarusteineen(peli.luettelot, a) + kovuusVarusteineen(peli.luettelot, b));
  struct Tapaus {
    Komento komento;
    const char* otsikko;
    const char* sarake;
    int arvo;
  };
  // Team 7 is the only team with non-zero values, so it heads every list: 1 win of 3 gives 33, and
  // the wages 150 + 90 give 240. The wage title keeps its leading space.
  const Tapaus tapaukset[] = {
      {Komento::Mestaruudet, "SARJAMESTARUUDET JOUKKUEITTAIN", "VOITOT", 3},
      {Komento::Voittoprosentit, "JOUKKUEIDEN VOITTOPROSENTIT", "VOITTOPROSENTTI", 33},
      {Komento::Kovuusindeksit, "JOUKKUEIDEN KOVUUSINDEKSIT", "KOVUUS", kovuus},
      {Komento::Palkkamenot, " JOUKKUEIDEN PALKKAMENOT", "PALKKAMENOT", 240},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.otsikko);
    esitys.tapahtumat.clear();
    valikkokomento(peli, t.komento);
    EXPECT_EQ(sivu().otsikko, t.otsikko);
    const std::string alku = "\n\n" + sisennys + "SIJA  JOUKKUE             " + t.sarake + "\n" + "\n" +
                             sisennys + "1.    Joukkue 7           " + tayta(4, std::to_string(t.arvo)) +
                             "\n";
    // Only the header and the first row are compared, since the other teams follow with zeros.
    EXPECT_EQ(sivu().teksti.substr(0, alku.size()), alku);
  }
}

}  // namespace
}  // namespace ulvera
