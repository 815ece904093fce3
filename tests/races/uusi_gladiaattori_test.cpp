// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/uusi_gladiaattori.h"

#include <gtest/gtest.h>

#include "paljaat_varusteet.h"

#include "peli/peli.h"
#include "economy/varusteet.h"
#include "races/alokas.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

// Tests making new gladiators and recruit pools on the fixture's peli, mostly by reseeding its
// dice with kylva and rolling many times. Skills are checked as base, speed and race terms plus a
// roll of 1..11, unless capped at maksimikyky. A fresh gladiator must keep nothing from the slot's
// previous occupant. rajaaKyvyt is checked to lower only values above 90. uusiVarvayspooli is
// checked for pool size, cleared offers and a hero in slot 1 in January only. ehdokkaat is checked
// to fill team 0 to nine, and kovuusVarusteineen to add a tenth of equipment prices.
class UusiGladiaattori : public ::testing::Test, public Testipeli<1> {
 protected:

  // How far a rolled skill lies above its base: the noppa(11) part and any extra.
  static int heitto(int arvo, int perus) { return arvo - perus; }
};

TEST_F(UusiGladiaattori, KyvytSyntyvatPohjastaNopeudestaJaRodusta) {
  for (uint32_t siemen = 0; siemen < 300; ++siemen) {
    peli.noppa.kylva(siemen);
    uusiGladiaattori(peli, 3, 2);
    const Gladiaattori& g = peli.maailma.joukkueet[3].gladiaattorit[2];
    const auto& lisat = testiluettelot().rodut[g.rotu].kykylisa;
    // Speed above 10 raises every skill and speed below 10 lowers it; n can be negative.
    const int n = g.nopeus - 10;
    for (int c = 0; c <= 7; ++c) {
      // The fist gets 20 more and the crossbow 10 more; a cap at 90 can only lower a skill.
      const int ylimaara = c == laji_nyrkki ? 20 : c == laji_varsijousi ? 10 : 0;
      // Attack skill = kykypohja + n + race attack bonus + extra + roll. The difference must lie
      // in 1..11, or the skill sits at the cap.
      const int hyokkays = heitto(g.kyky[1][c], kykypohja + n + lisat[1][c] + ylimaara);
      EXPECT_TRUE((hyokkays >= 1 && hyokkays <= 11) || g.kyky[1][c] == maksimikyky) << siemen << " " << c;
      // Parry gets no extra, only base, speed and the race's parry bonus.
      const int torjunta = heitto(g.kyky[2][c], kykypohja + n + lisat[2][c]);
      EXPECT_TRUE((torjunta >= 1 && torjunta <= 11) || g.kyky[2][c] == maksimikyky) << siemen << " " << c;
      EXPECT_LE(g.kyky[1][c], maksimikyky);
      EXPECT_LE(g.kyky[2][c], maksimikyky);
    }
    // Spell resistance uses mana instead of speed, the race's parry-row dodge bonus (column 7) and
    // a further 25.
    const int vastustus = heitto(g.loitsunvastustus, kykypohja + (g.mana - 10) + lisat[2][7] + 25);
    EXPECT_TRUE((vastustus >= 1 && vastustus <= 11) || g.loitsunvastustus == maksimikyky) << siemen;
    EXPECT_GE(g.loitsunvastustus, 26);
  }
}

TEST_F(UusiGladiaattori, AlokasOnTyhjinKasinJaTaysissaVoimissa) {
  // Leftovers of a previous occupant must not survive a new roll.
  Gladiaattori& paikka = peli.maailma.joukkueet[0].gladiaattorit[0];
  // Fills the slot with spells, an effect, kills and morale so the checks below prove that
  // uusiGladiaattori clears them.
  paikka.loitsut[1] = {0, 5, 40};
  paikka.vaikutus[3] = {0, 3, 4, 1};
  paikka.kaadot = 12;
  paikka.moraali = 4.0F;
  for (uint32_t siemen = 0; siemen < 200; ++siemen) {
    peli.noppa.kylva(siemen);
    uusiGladiaattori(peli, 0, 0);
    const Gladiaattori& g = paikka;
    EXPECT_GE(g.rotu, 0);
    EXPECT_LT(g.rotu, rotuja);
    // Age must come out between 20 and 34 inclusive for every seed.
    EXPECT_GE(g.ika, 20);
    EXPECT_LE(g.ika, 34);
    EXPECT_EQ(g.kesto_nyt, g.kesto);
    EXPECT_EQ(g.mana_nyt, g.mana);
    // Kesto above kestolisa fits a roll of at least 1 stored with kestolisa on top.
    EXPECT_GT(g.kesto, kestolisa);
    odotaPaljaatVarusteet(g);
    EXPECT_EQ(g.sankari, 0);
    EXPECT_EQ(tarjous(g), ei_tarjousta);
    EXPECT_EQ(tarjoaja(g), ei_tarjousta);
    EXPECT_EQ(g.loitsut, (decltype(g.loitsut){}));
    EXPECT_EQ(g.vaikutus, (decltype(g.vaikutus){}));
    EXPECT_EQ(g.kaadot, 0);
    EXPECT_EQ(g.moraali, 0.0F);
    EXPECT_FALSE(g.nimi.trimmattu().empty());
    // The wage must be the one laskePalkka gives for the finished gladiator.
    EXPECT_EQ(g.palkka, laskePalkka(g));
  }
}

TEST_F(UusiGladiaattori, RajausLaskeeVainYlisuuret) {
  Gladiaattori& g = peli.maailma.joukkueet[5].gladiaattorit[1];
  // Two values above the cap, one below it and an oversized spell resistance.
  g.kyky[1][2] = 95;
  g.kyky[2][7] = 91;
  g.kyky[1][3] = 12;
  g.loitsunvastustus = 120;
  rajaaKyvyt(peli, 5, 1);
  // 95, 91 and 120 all drop to 90, while 12 is left unchanged.
  EXPECT_EQ(g.kyky[1][2], 90);
  EXPECT_EQ(g.kyky[2][7], 90);
  EXPECT_EQ(g.kyky[1][3], 12);
  EXPECT_EQ(g.loitsunvastustus, 90);
}

TEST_F(UusiGladiaattori, PooliOnNeljastaKahdeksaanJaTammikuussaSankariEnsin) {
  bool nahtyNelja = false;
  bool nahtyKahdeksan = false;
  for (uint32_t siemen = 0; siemen < 150; ++siemen) {
    peli.noppa.kylva(siemen);
    // Odd seeds give month 2 and even seeds month 1, so 75 of the 150 runs fall in January.
    peli.maailma.kuukausi = static_cast<int16_t>(1 + siemen % 2);
    // A stale reservation and an offer on slot 19, outside any pool of 4..8, must both be cleared
    // by the new pool.
    peli.maailma.joukkueet[4].varatut = 2;
    tarjous(peli.maailma.varvattavat[19]) = 300;
    uusiVarvayspooli(peli);
    const Maailma& m = peli.maailma;
    ASSERT_GE(m.varvattavia, 4);
    ASSERT_LE(m.varvattavia, 8);
    nahtyNelja |= m.varvattavia == 4;
    nahtyKahdeksan |= m.varvattavia == 8;
    EXPECT_EQ(m.joukkueet[4].varatut, 0);
    EXPECT_EQ(tarjous(m.varvattavat[19]), ei_tarjousta);
    // Slot 1 holds a hero exactly in January; every other slot is an ordinary recruit.
    EXPECT_EQ(m.varvattavat[1].sankari != 0, m.kuukausi == 1) << siemen;
    for (int i = 2; i <= m.varvattavia; ++i) EXPECT_EQ(m.varvattavat[i].sankari, 0);
    for (int i = 1; i <= m.varvattavia; ++i) EXPECT_EQ(tarjous(m.varvattavat[i]), ei_tarjousta);
  }
  EXPECT_TRUE(nahtyNelja);
  EXPECT_TRUE(nahtyKahdeksan);
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti).size(), 75U);  // one hero announcement each January
}

TEST_F(UusiGladiaattori, EhdokkaitaOnYhdeksan) {
  peli.maailma.joukkueet[0].lkm = 3;
  ehdokkaat(peli);
  // The candidate count is set to nine whatever it was before, here 3.
  EXPECT_EQ(peli.maailma.joukkueet[0].lkm, 9);
  // Ages of at least 20 show that each of slots 1..9 was actually rolled.
  for (int i = 1; i <= 9; ++i) EXPECT_GE(peli.maailma.joukkueet[0].gladiaattorit[i].ika, 20);
}

TEST_F(UusiGladiaattori, KovuusVarusteineenLisaaKymmenyksenHinnoista) {
  Gladiaattori g{};
  g.kesto = 10;
  annaAlokkaanVarusteet(g);
  // Recruit gear adds nothing on top of kovuus.
  EXPECT_EQ(kovuusVarusteineen(testiluettelot(), g), kovuus(g));  // bare fist, no bow, clothes
  // Tikari 71 + Mahtivarsijousi 2989 + Nahkanuttu 32 = 3092, a tenth is 309.
  g.lahiase_laji = laji_miekka;
  g.lahiase = 1;
  g.heittoase_laji = laji_varsijousi;
  g.heittoase = 10;
  g.panssari = 1;
  // The tenth is truncated: 3092 / 10 gives 309.
  EXPECT_EQ(kovuusVarusteineen(testiluettelot(), g), kovuus(g) + 309);
}

}  // namespace
}  // namespace ulvera
