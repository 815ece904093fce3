// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "calendar/cup.h"
#include "calendar/cup_polku.h"
#include "liigakehys.h"

namespace ulvera {
namespace {

// The cup diagram is indexed as cupkaavio[side][match][round] and holds team numbers.
class CupEteneminen : public Liigakehys {
 protected:
  void SetUp() override { rakenna(1, 3); }

  int16_t paikka(int16_t puoli, int16_t ottelu, int16_t kierros) const {
    return peli.maailma.cupkaavio[puoli][ottelu][kierros];
  }
  // Side 1 wins every match of the round.
  void pelaaKierros(int16_t kierros) {
    for (int16_t o = 1; o <= cupotteluja(kierros); ++o) {
      joukkue(paikka(1, o, kierros)).cup[kierros][3] = 1;
      joukkue(paikka(2, o, kierros)).cup[kierros][3] = 2;
      etene(peli, kierros, paikka(1, o, kierros), o);
    }
  }
};

// In each row, the winner of match o of round r goes to match (o+1)/2 of round r+1, on side 1 when
// o is odd and side 2 when it is even; for example, match 8 goes to match 4, side 2.
TEST_F(CupEteneminen, VoittajaSeuraavanKierroksenPaikalleen) {
  struct Tapaus {
    int16_t kierros, ottelu, puoli, uusi_ottelu;
  };
  const Tapaus tapaukset[] = {
      {1, 3, 1, 2}, {1, 4, 2, 2}, {1, 1, 1, 1}, {1, 8, 2, 4}, {2, 3, 1, 2}, {2, 4, 2, 2}, {3, 1, 1, 1}, {3, 2, 2, 1},
  };
  for (const Tapaus& t : tapaukset) {
    // The diagram is cleared so that the only entry left is the one etene writes.
    peli.maailma.cupkaavio = {};
    etene(peli, t.kierros, 7, t.ottelu);
    Taulu3<int16_t, 3, 9, 5> odotettu{};
    odotettu[t.puoli][t.uusi_ottelu][t.kierros + 1] = 7;
    EXPECT_EQ(peli.maailma.cupkaavio, odotettu) << t.kierros << "/" << t.ottelu;
  }
  EXPECT_TRUE(esitys.tapahtumat.empty()) << "only the final is celebrated";
}

TEST_F(CupEteneminen, PudonneellaEiOleVastustajaaMyohemmin) {
  pelaaKierros(1);
  std::set<int16_t> jatkajat;
  for (int16_t o = 1; o <= 8; ++o) {
    const int16_t voittaja = paikka(1, o, 1);
    const int16_t haviaja = paikka(2, o, 1);
    jatkajat.insert(voittaja);
    EXPECT_TRUE(onCupissa(peli.maailma, voittaja, 5));
    // In month 5 a winner faces the winner of the paired match: odd o pairs with o+1 and even o
    // with o-1.
    EXPECT_EQ(cupvastustaja(peli.maailma, voittaja, 5), paikka(1, static_cast<int16_t>(o % 2 == 1 ? o + 1 : o - 1), 1));
    for (const int16_t kuukausi : {int16_t{5}, int16_t{7}, int16_t{9}}) {
      EXPECT_FALSE(onCupissa(peli.maailma, haviaja, kuukausi)) << haviaja;
      EXPECT_EQ(cupvastustaja(peli.maailma, haviaja, kuukausi), 0) << haviaja;
    }
  }
  EXPECT_EQ(jatkajat.size(), 8U);
}

TEST_F(CupEteneminen, KaavioTallentuuJoukkueisiinJaPalautuuSamana) {
  pelaaKierros(1);
  pelaaKierros(2);
  etene(peli, 3, paikka(2, 2, 3), 2);  // one semi-final played
  const int16_t pudonnut = paikka(2, 1, 1);
  // A stale path for the eliminated team must be cleared by the save, not carried over.
  joukkue(pudonnut).cup[3] = {0, 1, 2, 1};  // last year's path must not come back
  const Taulu3<int16_t, 3, 9, 5> kaavio = peli.maailma.cupkaavio;

  tallennaCuppolku(peli.maailma);
  // cup[round] holds the match, the side and the result: the loser of round 1, match 4, gets match
  // 4, side 2, result 2.
  EXPECT_EQ(joukkue(paikka(2, 4, 1)).cup[1][1], 4);
  EXPECT_EQ(joukkue(paikka(2, 4, 1)).cup[1][2], 2);
  EXPECT_EQ(joukkue(paikka(2, 4, 1)).cup[1][3], 2) << "results stay as they are";
  EXPECT_EQ(joukkue(paikka(1, 1, 4)).cup[4][1], 0) << "the final is not known yet";
  EXPECT_EQ(joukkue(paikka(2, 1, 4)).cup[4][1], 1);
  EXPECT_EQ(joukkue(paikka(2, 1, 4)).cup[4][2], 2);
  EXPECT_EQ(joukkue(pudonnut).cup[3][1], 0);
  // Team 0 stands for an empty place and gets nothing written.
  EXPECT_EQ(joukkue(0).cup, (std::array<std::array<int16_t, 4>, 5>{})) << "empty places write nothing";

  peli.maailma.cupkaavio = {};
  // This stray entry must be wiped by the restore, or the diagrams would differ.
  peli.maailma.cupkaavio[1][5][2] = 3;  // whatever was there before the load
  palautaCupkaavio(peli.maailma);
  EXPECT_EQ(peli.maailma.cupkaavio, kaavio);
}

// A path naming a match or a side outside the diagram is skipped, leaving the restored diagram
// equal to the saved one.
TEST_F(CupEteneminen, PalautusOhittaaRikkinaisenPaikan) {
  tallennaCuppolku(peli.maailma);
  const Taulu3<int16_t, 3, 9, 5> kaavio = peli.maailma.cupkaavio;
  joukkue(5).cup[2] = {0, 9, 1, 0};  // match 9 does not exist
  joukkue(6).cup[3] = {0, 1, 3, 0};  // nor does side 3
  palautaCupkaavio(peli.maailma);
  EXPECT_EQ(peli.maailma.cupkaavio, kaavio);
}

TEST_F(CupEteneminen, IkkunanOtsikko) {
  // The title is built from the world's year.
  EXPECT_EQ(cupIkkunanOtsikko(peli.maailma), "Vuoden 900 CUP-taulukko");
  peli.maailma.vuosi = 1;
  EXPECT_EQ(cupIkkunanOtsikko(peli.maailma), "Vuoden 1 CUP-taulukko");
}

}  // namespace
}  // namespace ulvera
