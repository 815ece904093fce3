// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/cup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

// Fixture combining gtest with Testipeli<3>; m is bound to peli.maailma when the fixture is built,
// which works because base classes, and so peli, are initialised before members.
class Cup : public ::testing::Test, public Testipeli<3> {
 protected:
  Maailma& m = peli.maailma;

  // Names teams 1..16 "Joukkue1".."Joukkue16" with no space, so the name tests can spot each team
  // in the blank-padded 16-character name fields.
  void nimeaJoukkueet() {
    for (int16_t t = 1; t <= 16; ++t) m.joukkueet[t].nimi.aseta("Joukkue" + std::to_string(t));
  }
};

// cupotteluja(k) gives the matches of cup round k: 8, 4, 2 and 1 for rounds 1..4, and 0 for round
// 0, round 5 and negative rounds.
TEST(Cupotteluja, KierroksenOttelut) {
  const int16_t odotetut[] = {0, 8, 4, 2, 1, 0};
  for (int16_t k = 0; k <= 5; ++k) EXPECT_EQ(cupotteluja(k), odotetut[k]) << k;
  EXPECT_EQ(cupotteluja(-1), 0);
}

// Repeats the draw over 50 dice seeds. It checks that every seed fills round 1 with teams 1..16,
// each exactly once, and that the draw differs between seeds.
TEST_F(Cup, ArvontaPanee16EriJoukkuettaEnsimmaiselleKierrokselle) {
  std::set<int16_t> ensimmaisetOttelut;
  for (uint32_t siemen = 0; siemen < 50; ++siemen) {
    peli.noppa.kylva(siemen);
    m.cupkaavio[1][1][2] = 5;  // last year's bracket must go
    m.cupkaavio[2][1][4] = 7;
    arvoCup(peli);

    std::set<int16_t> joukkueet;
    // The bracket is indexed [side][match][round]; round 1 holds 8 matches of 2 sides, so these 16
    // entries must be the 16 teams.
    for (int o = 1; o <= 8; ++o) {
      for (int s = 1; s <= 2; ++s) joukkueet.insert(m.cupkaavio[s][o][1]);
    }
    EXPECT_EQ(joukkueet, (std::set<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}))
        << siemen;
    // Every cell outside the round-1 column must be 0, including row 0 and match 0, which the draw
    // never uses.
    for (int s = 0; s <= 2; ++s) {
      for (int o = 0; o <= 8; ++o) {
        EXPECT_EQ(m.cupkaavio[s][o][0], 0);
        for (int k = 2; k <= 4; ++k) EXPECT_EQ(m.cupkaavio[s][o][k], 0) << siemen;
        if (s == 0 || o == 0) {
          EXPECT_EQ(m.cupkaavio[s][o][1], 0);
        }
      }
    }
    ensimmaisetOttelut.insert(m.cupkaavio[1][1][1]);
  }
  EXPECT_GT(ensimmaisetOttelut.size(), 5U) << "the draw depends on the dice";
}

// After a draw and a stray round-4 entry, tyhjennaCup must leave the whole 3×9×5 bracket equal to
// a value-initialised, all-zero table.
TEST_F(Cup, TyhjennysTyhjentaaKaikkiKierrokset) {
  arvoCup(peli);
  m.cupkaavio[1][1][4] = 3;
  tyhjennaCup(m);
  EXPECT_EQ(m.cupkaavio, (Taulu3<int16_t, 3, 9, 5>{}));
}

// In round r, slot [2·(match−1) + side−1] of cupnimi<r> is filled. So match 1 side 2 goes to index
// 1, match 8 side 2 to index 15, and final side 2 to cupnimi4[1]. Empty cells read team 0's blank
// name.
TEST_F(Cup, NimetKaavionPaikoilleJaMestari) {
  nimeaJoukkueet();
  m.cupkaavio[1][1][1] = 4;
  m.cupkaavio[2][1][1] = 9;
  m.cupkaavio[2][8][1] = 16;
  m.cupkaavio[1][2][2] = 4;   // winner of match 3 of round 1
  m.cupkaavio[2][2][2] = 11;  // winner of match 4
  m.cupkaavio[2][1][4] = 12;
  const std::string tyhja(16, ' ');

  Cupnimet nimet = paivitaCupnimet(m);
  EXPECT_EQ(nimet.cupnimi1[0], "Joukkue4        ");  // the stored 16 characters, blanks too
  EXPECT_EQ(nimet.cupnimi1[1], "Joukkue9        ");
  EXPECT_EQ(nimet.cupnimi1[15], "Joukkue16       ");
  EXPECT_EQ(nimet.cupnimi1[2], tyhja);
  EXPECT_EQ(nimet.cupnimi2[2], "Joukkue4        ");  // match 2, side 1: index 2
  EXPECT_EQ(nimet.cupnimi2[3], "Joukkue11       ");
  EXPECT_EQ(nimet.cupnimi3[0], tyhja);
  EXPECT_EQ(nimet.cupnimi4[0], tyhja);
  EXPECT_EQ(nimet.cupnimi4[1], "Joukkue12       ");
  EXPECT_EQ(nimet.cupnimi5, tyhja) << "no winner yet: team 0's blank name";

  // cupnimi5 follows the team whose cupmestari is set. Names are read from the teams on every
  // call, so renaming team 12 changes both the final slot and the champion.
  m.joukkueet[12].cupmestari = 1;
  m.joukkueet[12].nimi.aseta("Kaaosvoima");
  nimet = paivitaCupnimet(m);
  EXPECT_EQ(nimet.cupnimi5, "Kaaosvoima      ");
  EXPECT_EQ(nimet.cupnimi4[1], "Kaaosvoima      ") << "a renamed team shows its new name";
}

}  // namespace
}  // namespace ulvera
