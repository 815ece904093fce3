// SPDX-License-Identifier: GPL-3.0-or-later
// A whole year with two human players: every month the players end their turns,
// skip the rest of the auction, take the automatic formation and fight their
// battles by quick rounds. The league and the cup must come out whole.

#include <gtest/gtest.h>

#include "calendar/muodostelma.h"
#include "battle/vuorot.h"
#include "calendar/kaupunki.h"
#include "calendar/kuukausi.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "kulku/uusi_peli.h"
#include "ui/skriptattu_esitys.h"
#include "kuukauden_pelaaja.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

class Vuosi : public ::testing::TestWithParam<uint32_t> {
 protected:
  SkriptattuEsitys esitys;
  Peli peli{testiluettelot(), esitys, GetParam()};

  void aloitaPeli() {
    esitys.tekstit = {"2", "Ensimmäiset", "Toiset"};
    esitys.kyllaEi = {true, true};
    ASSERT_TRUE(aloitaUusiPeli(peli));
    kuukaudenAlku(peli);
  }

  void tarkistaJoukkueet() {
    const Maailma& m = peli.maailma;
    for (int16_t t = 1; t <= joukkueita; ++t) {
      const Joukkue& j = m.joukkueet[t];
      ASSERT_GE(j.lkm, 0);
      ASSERT_LE(j.lkm + j.varatut, maksimijoukkue);
      ASSERT_GE(j.tyytyvaisyys, 1);
      ASSERT_LE(j.tyytyvaisyys, 100);
      for (int16_t g = 1; g <= j.lkm; ++g) {
        const Gladiaattori& gl = j.gladiaattorit[g];
        ASSERT_GE(gl.moraali, -10.0F);
        ASSERT_LE(gl.moraali, 10.0F);
        ASSERT_EQ(gl.kesto_nyt, gl.kesto);  // healed at every month end
        for (int k = 1; k <= 2; ++k) {
          for (int c = 0; c <= 7; ++c) ASSERT_LE(gl.kyky[k][c], maksimikyky);
        }
      }
    }
  }
};

TEST_P(Vuosi, KuukausiKuukaudeltaJoulukuuhunJaYliVuodenvaihteen) {
  aloitaPeli();
  Maailma& m = peli.maailma;
  for (int kuukausi = 1; kuukausi <= 12; ++kuukausi) {
    ASSERT_EQ(m.kuukausi, kuukausi);
    ASSERT_EQ(m.vuosi, 900);
    pelaaKuukausiPikakierroksin(peli, esitys);
    tarkistaJoukkueet();
    if (kuukausi == 10) {
      // After the sixth round every division has played its twelve matches.
      for (int16_t d = 1; d <= 4; ++d) {
        int voittoja = 0;
        int otteluja = 0;
        for (int16_t p = 1; p <= 4; ++p) {
          const Joukkue& j = m.joukkueet[m.sarjapaikat[p][d]];
          voittoja += j.sarjavoitot;
          for (int r = 1; r <= 6; ++r) otteluja += j.sarjatulos[static_cast<std::size_t>(r)] != 0 ? 1 : 0;
        }
        EXPECT_EQ(otteluja, 24) << d;
        EXPECT_LE(voittoja, 12) << d;
      }
    }
    if (kuukausi == 9) {
      int mestareita = 0;
      for (int16_t t = 1; t <= joukkueita; ++t) mestareita += m.joukkueet[t].cupmestari;
      EXPECT_EQ(mestareita, 1);
    }
  }
  // The human teams fought their matches on the arena: six league rounds at least.
  for (int16_t t = 1; t <= 2; ++t) EXPECT_GE(m.joukkueet[t].voittoja + m.joukkueet[t].tappioita, 6) << t;
  EXPECT_EQ(m.kuukausi, 1);
  EXPECT_EQ(m.vuosi, 901);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Huutokauppa);
}

INSTANTIATE_TEST_SUITE_P(Siemenet, Vuosi, ::testing::Values(1U, 2U, 3U));

}  // namespace
}  // namespace ulvera
