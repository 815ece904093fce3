// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/kuukauden_rotu.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "races/rodut.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

// Seed 3 fixes the random draws, so ArvontaKattaaKaikkiRodut repeats the same way on every run.
class KuukaudenRotu : public ::testing::Test {
 protected:
    SkriptattuEsitys esitys;
  Peli peli{testiluettelot(), esitys, 3};
};

// The race name is upper-cased inside the asterisks, including Ä and Ö.
TEST_F(KuukaudenRotu, TekstiNimeaaRodunIsoinKirjaimin) {
  const std::pair<int16_t, const char*> tapaukset[] = {
      {rotunro::kaapio,
       "Rotujen jumalien välisessä valtataistelussa voitokas rotu on ***KÄÄPIÖ***.\n\n"
       "Rodun edustajien tekemät vahingot ja loitsujen vaikutukset ovat tässä kuussa kaksinkertaiset."},
      {rotunro::orkki,
       "Rotujen jumalien välisessä valtataistelussa voitokas rotu on ***ÖRKKI***.\n\n"
       "Rodun edustajien tekemät vahingot ja loitsujen vaikutukset ovat tässä kuussa kaksinkertaiset."},
      {rotunro::kaapiovelho,
       "Rotujen jumalien välisessä valtataistelussa voitokas rotu on ***KÄÄPIÖVELHO***.\n\n"
       "Rodun edustajien tekemät vahingot ja loitsujen vaikutukset ovat tässä kuussa kaksinkertaiset."},
  };
  for (const auto& [rotu, teksti] : tapaukset) {
    peli.maailma.kuukauden_rotu = rotu;
    EXPECT_EQ(kuukaudenRotuTeksti(peli), teksti);
  }
}

// The listed pairs share a god line. The ten races in them are all different, and the number of
// distinct lines is rotuja - 5, so these five pairs are the only races that share one.
TEST_F(KuukaudenRotu, JumalatJaettuJaMuumionHerra) {
  const std::pair<int16_t, int16_t> samat[] = {{4, 9}, {2, 27}, {8, 20}, {11, 34}, {21, 35}};
  for (const auto& [a, b] : samat) EXPECT_EQ(kuukaudenJumala(a), kuukaudenJumala(b)) << a << " " << b;
  EXPECT_EQ(kuukaudenJumala(rotunro::ritari), "Temppeliritarit siunaavat teon!");
  EXPECT_EQ(kuukaudenJumala(rotunro::hobitti), "Onnetar siunaa teon!");
  EXPECT_EQ(kuukaudenJumala(rotunro::muumio), "Tuonen Herra siunaa teon!");
  EXPECT_EQ(kuukaudenJumala(rotunro::sumo), "Shogun siunaa teon!");
  std::set<std::string> erilaiset;
  for (int16_t r = 0; r < rotuja; ++r) erilaiset.insert(kuukaudenJumala(r));
  EXPECT_EQ(erilaiset.size(), static_cast<std::size_t>(rotuja - 5));
}

// siunaus returns a multiplier of 2 for the race of the month and 1 for any other race. The god's
// line is recorded as a message only when the third argument (quick round) is false.
TEST_F(KuukaudenRotu, SiunausKaksinkertaistaaJaJumalaPuhuuPaitsiPikakierroksella) {
  peli.maailma.kuukauden_rotu = rotunro::hobitti;
  EXPECT_EQ(siunaus(peli, rotunro::hobitti, false), 2);
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti), std::vector<std::string>{"Onnetar siunaa teon!"});
  esitys.tapahtumat.clear();
  EXPECT_EQ(siunaus(peli, rotunro::hobitti, true), 2);
  EXPECT_EQ(siunaus(peli, rotunro::ritari, false), 1);
  EXPECT_TRUE(esitys.tapahtumat.empty());
}

// Over 2000 draws every race comes up at least once. With the set's size equal to rotuja and its
// lowest value 0, the highest must be rotuja - 1.
TEST_F(KuukaudenRotu, ArvontaKattaaKaikkiRodut) {
  std::set<int16_t> arvotut;
  for (int i = 0; i < 2000; ++i) {
    valitseKuukaudenRotu(peli);
    arvotut.insert(peli.maailma.kuukauden_rotu);
  }
  EXPECT_EQ(arvotut.size(), static_cast<std::size_t>(rotuja));
  EXPECT_EQ(*arvotut.begin(), 0);
  EXPECT_EQ(*arvotut.rbegin(), rotuja - 1);
}

}  // namespace
}  // namespace ulvera
