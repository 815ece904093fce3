// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/taistelun_loppu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "areenakehys.h"
#include "battle/vuorot.h"

namespace ulvera {
namespace {

using Loppu = Areenakehys;
using Laji = SkriptattuEsitys::Laji;

// With one side computer-controlled, the table expects that side to win by the jury's decision;
// with two human sides the lot decides, so any winner is accepted as long as the message names it.
TEST_F(Loppu, KierrosrajaRatkaiseeTuomaristollaTaiArvalla) {
  struct Tapaus {
    const char* nimi;
    int16_t kone1, kone2;
    std::string viesti;
    int16_t voittaja;  // 0: either
  };
  // The jury and lot messages share this opening, so the lot case can rebuild its expected text
  // from the actual winner.
  const std::string alku = "Joukkueiden Karhut ja Sudet välinen ottelu on ratkaistu ";
  const std::string tuomaristo = alku +
      "TUOMARINEUVOSTON PÄÄTÖKSELLÄ, koska taistelulle varattu aika on loppunut ja toinen joukkueista "
      "VIIVYTTI OTTELUA TAHALLAAN.\n\nOttelun voittaja on ";
  const std::vector<Tapaus> tapaukset = {
      {"kone puolella 1", 1, 0, tuomaristo + "Karhut.", karhut},
      {"kone puolella 2", 0, 1, tuomaristo + "Sudet.", sudet},
      {"kaksi ihmistä", 0, 0, "", 0},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    // Events and the whole battle state are reset in each case, so a winner, loser or message left
    // by an earlier case cannot satisfy the next one.
    esitys.tapahtumat.clear();
    peli.maailma.joukkueet[karhut].tietokone = t.kone1;
    peli.maailma.joukkueet[sudet].tietokone = t.kone2;
    peli.maailma.taistelu = {};
    peli.maailma.taistelu.taistelupuolet = {0, karhut, sudet};
    // Starting two rounds short of the limit, the test expects the first aloitaKierros to return
    // true and the second to return false, ending the battle.
    peli.maailma.kierros = kierrosraja - 2;
    EXPECT_TRUE(aloitaKierros(peli));
    EXPECT_FALSE(aloitaKierros(peli));
    const auto viestit = esitys.tekstitLajia(Laji::Viesti);
    // The test expects the decision to be announced in exactly one message.
    ASSERT_EQ(viestit.size(), 1U);
    const int16_t voittaja = peli.maailma.taistelu.voittaja;
    if (t.voittaja != 0) {
      EXPECT_EQ(viestit[0], t.viesti);
      EXPECT_EQ(voittaja, t.voittaja);
    } else {
      // In the lot case the expected text is built from whichever side actually won.
      const std::string nimi = voittaja == karhut ? "Karhut" : "Sudet";
      EXPECT_EQ(viestit[0], alku + "arvalla, koska taistelulle varattu aika on loppunut.\n\nOttelun voittaja on " + nimi + ".");
    }
    // Exactly two sides take part, so the loser must be the side that did not win.
    EXPECT_EQ(peli.maailma.taistelu.haviaja, voittaja == karhut ? sudet : karhut);
  }
}

// Over 40 seeds the lot must pick each side more than 5 times. The counter vector has three
// entries so that team numbers index it directly.
TEST_F(Loppu, ArpaVoiSuosiaKumpaakinPuolta) {
  std::vector<int> voitot(3);
  for (uint32_t s = 1; s <= 40; ++s) {
    peli.noppa.kylva(s);
    peli.maailma.taistelu = {};
    peli.maailma.taistelu.taistelupuolet = {0, karhut, sudet};
    kierrosrajaTaynna(peli);
    ++voitot[static_cast<std::size_t>(peli.maailma.taistelu.voittaja)];
  }
  EXPECT_GT(voitot[karhut], 5);
  EXPECT_GT(voitot[sudet], 5);
}

// Only gladiators placed in the formation are touched. The losing gladiator at 0 drops to -1, the
// winning one already at 10 stays at 10, and both place-2 gladiators keep 0.
TEST_F(Loppu, OttelunJalkeenVoitotJaModaaliVainValituille) {
  muodostelma(karhut, {1});
  muodostelma(sudet, {1});
  glad(karhut, 1).moraali = 10;
  ottelunJalkeen(peli, karhut, sudet);
  EXPECT_EQ(peli.maailma.joukkueet[karhut].voittoja, 1);
  EXPECT_EQ(peli.maailma.joukkueet[sudet].tappioita, 1);
  EXPECT_EQ(glad(karhut, 1).moraali, 10.0F);
  EXPECT_EQ(glad(sudet, 1).moraali, -1.0F);
  EXPECT_EQ(glad(karhut, 2).moraali, 0.0F);
  EXPECT_EQ(glad(sudet, 2).moraali, 0.0F);
}

// Karhut 1 has marks in one skill; the roll of the next d100 is chosen by the seed.
class Kehitys : public Areenakehys {
 protected:
  // Seeds the dice with a seed for which the next d100 falls between vahintaan and enintaan, both
  // included.
  void heitto(int vahintaan, int enintaan) {
    peli.noppa.kylva(siemenJolle([=](Noppa& n) {
      const int h = n.noppa(100);
      return h >= vahintaan && h <= enintaan;
    }));
  }
  Gladiaattori& borin() { return glad(karhut, 1); }
};

// Each case sets one skill kyky[k][c] and its marks, then fixes the next d100 range. For example,
// a skill of 90 does not rise but its marks are still wiped, a speed of 4 blocks a roll of 50 to
// 53, and a hero keeps both the skill and the marks.
TEST_F(Kehitys, MerkitKyvyiksi) {
  struct Tapaus {
    const char* nimi;
    std::size_t k, c;
    int16_t kyky, merkit, nopeus, sankari;
    int heitto_ala, heitto_yla;
    int16_t kyky_jalkeen, merkit_jalkeen;
    std::string raportti;
  };
  const std::vector<Tapaus> tapaukset = {
      {"88 ja 10 merkkiä nousee 90:een", 1, 4, 88, 10, 10, 0, 79, 100, 90, 0, "Borin, Nuija : osuminen +3.\n"},
      {"huono heitto ei nosta", 1, 4, 60, 3, 10, 0, 1, 50, 60, 0, ""},
      {"90 ei nouse mutta merkit pyyhitään", 2, 2, 90, 9, 10, 0, 100, 100, 90, 0, ""},
      {"torjunta 5 merkillä", 2, 2, 40, 5, 10, 0, 40, 100, 42, 0, "Borin, Miekka : torjuminen +2.\n"},
      {"väistö ilman lajisanaa", 1, 7, 30, 1, 10, 0, 40, 100, 31, 0, "Borin, Väistö :  +1.\n"},
      {"nopeus 4 vaikeuttaa", 1, 2, 50, 2, 4, 0, 50, 53, 50, 0, ""},
      {"sankari ei kehity eikä menetä merkkejä", 1, 2, 10, 4, 10, 1, 100, 100, 10, 4, ""},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    borin().kyky[t.k][t.c] = t.kyky;
    borin().kokemus[t.k][t.c] = t.merkit;
    borin().nopeus = t.nopeus;
    borin().sankari = t.sankari;
    esitys.tapahtumat.clear();
    // The seed must be set right before kehitaKykyja, so that its first d100 is the chosen one.
    heitto(t.heitto_ala, t.heitto_yla);
    kehitaKykyja(peli, karhut);
    EXPECT_EQ(borin().kyky[t.k][t.c], t.kyky_jalkeen);
    EXPECT_EQ(borin().kokemus[t.k][t.c], t.merkit_jalkeen);
    // Every call reports once: either the gains, or the fixed text when nothing rose.
    ASSERT_EQ(esitys.tapahtumat.size(), 1U);
    EXPECT_EQ(esitys.tapahtumat[0].teksti, t.raportti.empty() ? "Asekyvyt eivät parantuneet." : t.raportti);
    EXPECT_EQ(esitys.tapahtumat[0].otsikko, "Karhut");
    // Marks are cleared because the hero case keeps its 4 marks; a later case would otherwise also
    // roll for this skill.
    borin().kokemus[t.k][t.c] = 0;
  }
}

// A computer team gets no report at all, yet its marks are still wiped.
TEST_F(Kehitys, TietokoneJoukkueelleEiNaytetaMitaan) {
  peli.maailma.joukkueet[karhut].tietokone = 1;
  borin().kokemus[1][0] = 2;
  kehitaKykyja(peli, karhut);
  EXPECT_TRUE(esitys.tapahtumat.empty());
  EXPECT_EQ(borin().kokemus[1][0], 0);
}

}  // namespace
}  // namespace ulvera
