// SPDX-License-Identifier: GPL-3.0-or-later
// Without a view the recruit list is not written, and the screens are never
// refreshed, and nothing else changes: the same seed plays the same months as a game
// whose screens are refreshed before every dialog.

#include <gtest/gtest.h>

#include "../kulku/tallennus_kehys.h"
#include "ui/lomakekentat.h"
#include "kulku/paivitys.h"

namespace ulvera {
namespace {

TEST(TekstitLuetaan, IlmanNakymaaPelataanSamatKuukaudet) {
  SkriptattuEsitys nakyvaEsitys;
  SkriptattuEsitys sokeaEsitys;
  Peli nakyva{testiluettelot(), nakyvaEsitys, 17};
  Peli sokea{testiluettelot(), sokeaEsitys, 17};
  nakyvaEsitys.ennenDialogia = [&nakyva] { paivitaNaytto(nakyva); };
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
  EXPECT_FALSE(nakyva.naytto.lomake.cotsikot[kentta::nimi].teksti.empty());
  EXPECT_TRUE(sokea.naytto.lomake.cotsikot[kentta::nimi].teksti.empty());
}

}  // namespace
}  // namespace ulvera
