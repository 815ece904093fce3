// SPDX-License-Identifier: GPL-3.0-or-later
// While the month's matches run the teams stay as they went in: returning to the
// resting state (here "Uusi peli" answered "Ei") must not open the gladiator
// commands again, nor leave the formation's opponent view half switched.

#include <gtest/gtest.h>

#include "calendar/muodostelma.h"
#include "calendar/kaupunki.h"
#include "calendar/ottelupaiva.h"
#include "liigakehys.h"
#include "kulku/komennot.h"

namespace ulvera {
namespace {

// One human team's league month, stopped on its formation or in its battle.
struct OttelutKaynnissa : Testipeli<7> {
  explicit OttelutKaynnissa(bool taistelussa) {
    rakennaLiiganPohja(peli, 1, 1, [this](int16_t t) { yksiTaistelija(peli, t); });
    peli.maailma.joukkueet[1].gladiaattorit[1].loitsut[1] = {0, 2, 90};  // something to forget
    peli.vuoro.koodi = Ruutu::Kaupunki;
    lopetaVuoro(peli);
    if (!taistelussa) return;
    fosaNappi(peli, 3);
    taisteluAlkakoon(peli);
  }

  void uusiPeliEi() {
    esitys.kyllaEi = {false};
    valikkokomento(peli, Komento::UusiPeli);
  }
};

TEST(OttelujenLukitus, GladiaattorikomennotEivatMuutaJoukkuetta) {
  const Komento komennot[] = {Komento::GladiaattorinNimi, Komento::UnohdaLoitsu, Komento::AnnaPotkut};
  for (const bool taistelussa : {false, true}) {
    for (const Komento komento : komennot) {
      SCOPED_TRACE(std::string(taistelussa ? "taistelu " : "muodostelma ") +
                   std::to_string(static_cast<int>(komento)));
      OttelutKaynnissa kk(taistelussa);
      ASSERT_EQ(kk.peli.vuoro.koodi, taistelussa ? Ruutu::Taistelu : Ruutu::Muodostelma);
      const auto ennen = kk.peli.maailma.joukkueet;
      kk.uusiPeliEi();
      EXPECT_FALSE(kk.peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori));
      // Every answer a command could want says "go ahead".
      kk.esitys.kyllaEi = {true, true};
      kk.esitys.tekstit = {"Uusi Nimi"};
      kk.esitys.valinnat = {1};
      valikkokomento(kk.peli, komento);
      EXPECT_TRUE(kk.peli.maailma.joukkueet == ennen);
    }
  }
}

TEST(OttelujenLukitus, VastustajanNakymaPalaaOmaanJoukkueeseen) {
  OttelutKaynnissa kk(false);
  fosaNappi(kk.peli, 1);  // the opponent on the sheet
  ASSERT_NE(kk.peli.naytto.katseltava, 0);
  kk.uusiPeliEi();
  EXPECT_EQ(kk.peli.naytto.katseltava, 0);
  EXPECT_EQ(kk.peli.naytto.lomake_joukkue, kk.peli.maailma.nykyjoukkue);
  EXPECT_EQ(kk.peli.naytto.muodostelma.fosa_nappi[1].teksti, "Näytä vastustajan joukkue");
}

}  // namespace
}  // namespace ulvera
