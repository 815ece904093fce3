// SPDX-License-Identifier: GPL-3.0-or-later
// Without a view the sheet and the recruit list are not written, and nothing else
// changes: the same seed plays the same months either way.

#include <gtest/gtest.h>

#include "tallennus_kehys.h"

namespace ulvera {
namespace {

TEST(TekstitLuetaan, IlmanNakymaaPelataanSamatKuukaudet) {
  SkriptattuEsitys nakyvaEsitys;
  SkriptattuEsitys sokeaEsitys;
  Peli nakyva{tallennuksenLuettelot(), nakyvaEsitys, 17};
  Peli sokea{tallennuksenLuettelot(), sokeaEsitys, 17};
  sokea.naytto.tekstit_luetaan = false;
  pelaaKuukausia(nakyva, nakyvaEsitys, 3);
  pelaaKuukausia(sokea, sokeaEsitys, 3);

  EXPECT_EQ(sokea.maailma, nakyva.maailma);
  EXPECT_EQ(sokea.vuoro.koodi, nakyva.vuoro.koodi);
  EXPECT_EQ(sokea.naytto.teksti, nakyva.naytto.teksti);
  EXPECT_EQ(sokea.naytto.lista.valittu_rivi, nakyva.naytto.lista.valittu_rivi);
  // What was left unwritten is only text.
  EXPECT_FALSE(nakyva.naytto.lista.kauppalista.empty());
  EXPECT_TRUE(sokea.naytto.lista.kauppalista.empty());
}

}  // namespace
}  // namespace ulvera
