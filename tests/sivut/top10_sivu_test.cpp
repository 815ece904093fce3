// SPDX-License-Identifier: GPL-3.0-or-later
#include "sivut/top10_sivu.h"

#include <gtest/gtest.h>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

class VuodenKaadot : public ::testing::Test, public Testipeli<1> {
 protected:
  // Team 3 stands in division 3, place 1, and team 7 in division 1, place 4. Both have a gladiator
  // with 5 kills, so the tie is decided by division.
  void SetUp() override {
    peli.maailma.vuosi = 903;
    lisaa(3, "Joukkue C", 3, 1, {{"Kolmonen", 1, 5}});
    lisaa(7, "Joukkue G", 1, 4, {{"Ykkönen", 2, 5}, {"Nolla", 0, 0}});
  }

  struct Uusi {
    const char* nimi;
    int16_t rotu;
    int16_t kaadot;
  };

  // New gladiators go after the team's last filled slot, with lkm raised first, so the first one
  // lands in slot 1.
  void lisaa(int16_t t, const char* nimi, int16_t divisioona, int16_t sija, std::initializer_list<Uusi> uudet) {
    Joukkue& j = peli.maailma.joukkueet[t];
    j.nimi.aseta(nimi);
    j.divisioona = divisioona;
    j.sija = sija;
    for (const Uusi& u : uudet) {
      Gladiaattori& g = j.gladiaattorit[++j.lkm];
      g.nimi.aseta(u.nimi);
      g.rotu = u.rotu;
      g.vuoden_kaadot = u.kaadot;
    }
  }
};

// Equal kills go by the teams' standing, not their index: division 1 first.
TEST_F(VuodenKaadot, SivuKokonaisuudessaan) {
  const auto rivit = naytaVuodenKaadot(peli);
  ASSERT_EQ(rivit.size(), 3U);
  // The rows hold the team, the slot and the value. Ykkönen is team 7, slot 1, with 5 kills, and a
  // gladiator with no kills is still listed.
  EXPECT_EQ(rivit.front(), (Top10Rivi{7, 1, 5.0F}));
  const std::string odotettu =
      "\n   SIJA  NIMI                  ROTU              KAADOT    JOUKKUE           \n"
      "\n\n   1.    Ykkönen               Kääpiö            5         Joukkue G         "
      "\n\n   2.    Kolmonen              Haltia            5         Joukkue C         "
      "\n\n   3.    Nolla                 Ritari            0         Joukkue G         ";
  ASSERT_EQ(esitys.tapahtumat.size(), 1U);
  EXPECT_EQ(esitys.tapahtumat[0].laji, SkriptattuEsitys::Laji::Sivu);
  EXPECT_EQ(esitys.tapahtumat[0].otsikko, "VUODEN 903 KAADOT - TOP 10");
  EXPECT_EQ(esitys.tapahtumat[0].teksti, odotettu);
}

TEST(Top10Arvo, LyhyinMuotoViiteenMerkkiin) {
  struct Tapaus {
    float arvo;
    const char* teksti;
  };
  // Whole values print without decimals, fractions are cut to four decimals with no leading zero,
  // and the sign is kept: -0.5 gives "-.5".
  for (const Tapaus t : {Tapaus{12.0F, "12"}, Tapaus{0.0F, "0"}, Tapaus{1.0F / 3.0F, ".3333"},
                         Tapaus{2.0F / 3.0F, ".6666"}, Tapaus{-0.5F, "-.5"}, Tapaus{-7.0F, "-7"}, Tapaus{2.5F, "2.5"}}) {
    EXPECT_EQ(top10Arvo(t.arvo), t.teksti) << t.arvo;
  }
}

}  // namespace
}  // namespace ulvera
