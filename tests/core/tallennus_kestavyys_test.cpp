// SPDX-License-Identifier: GPL-3.0-or-later
// A saved file read back and saved again gives the same bytes, and no damaged
// file, however broken, crashes the loader or lets an invalid world in.

#include <gtest/gtest.h>

#include <random>

#include "core/lomake.h"
#include "core/tallennus.h"
#include "core/tallennus_koodaus.h"
#include "core/tallennus_tarkistus.h"
#include "tallennus_kehys.h"

namespace ulvera {
namespace {

Tallennusdata pelatunPelinTiedosto() {
  SkriptattuEsitys esitys;
  Peli peli{tallennuksenLuettelot(), esitys, 5};
  pelaaKuukausia(peli, esitys, 4);
  return koodaaTallennus(peli.maailma);
}

TEST(TallennuksenKestavyys, TallennusLuettunaJaUudelleenTallennettunaOnTavulleenSama) {
  const Tallennusdata ensimmainen = pelatunPelinTiedosto();
  ASSERT_EQ(ensimmainen.size(), tallennuksen_koko);
  const std::optional<Maailma> luettu = puraTallennus(ensimmainen);
  ASSERT_TRUE(luettu.has_value());
  EXPECT_EQ(koodaaTallennus(*luettu), ensimmainen);
}

TEST(TallennuksenKestavyys, RikotutTiedostotHylataanTaiNeOvatEhjia) {
  const Tallennusdata alkuperainen = pelatunPelinTiedosto();
  std::mt19937 arpa(2026);
  const std::string polku = ::testing::TempDir() + "kestavyys.UL5";
  int hylattyja = 0;
  int luettuja = 0;
  for (int kierros = 0; kierros < 3000; ++kierros) {
    Tallennusdata rikottu = alkuperainen;
    switch (kierros % 4) {
      case 0:  // cut short
        rikottu.resize(arpa() % rikottu.size());
        break;
      case 1:  // grown longer
        rikottu.resize(rikottu.size() + 1 + arpa() % 64, static_cast<uint8_t>(arpa()));
        break;
      default: {  // a few bytes changed anywhere
        const int muutoksia = 1 + static_cast<int>(arpa() % 16);
        for (int i = 0; i < muutoksia; ++i) rikottu[arpa() % rikottu.size()] = static_cast<uint8_t>(arpa());
      }
    }
    const std::optional<Maailma> tulos = puraTallennus(rikottu);
    if (!tulos) {
      ++hylattyja;
      continue;
    }
    ++luettuja;
    // What was let in must be a world the game can run: loaded the way a player loads
    // it, shown on the screen, and every gladiator's sheet drawn.
    ASSERT_TRUE(onKelvollinenTallennus(*tulos)) << kierros;
    ASSERT_TRUE(kirjoitaTallennus(polku, rikottu));
    SkriptattuEsitys esitys;
    Peli peli{tallennuksenLuettelot(), esitys, 1};
    esitys.tiedostot = {polku};
    ASSERT_TRUE(avaa(peli)) << kierros;
    for (int16_t t = 1; t <= joukkueita; ++t) {
      const Joukkue& j = peli.maailma.joukkueet[t];
      ASSERT_LE(j.lkm + j.varatut, maksimijoukkue);
      for (int16_t g = 1; g <= j.lkm; ++g) naytaLomake(peli, t, g);
    }
  }
  EXPECT_EQ(hylattyja + luettuja, 3000);
  EXPECT_GT(hylattyja, 1500);  // every wrong length at least
}

}  // namespace
}  // namespace ulvera
