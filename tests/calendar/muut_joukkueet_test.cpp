// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/muut_joukkueet.h"

#include <gtest/gtest.h>

#include "calendar/kaupunki.h"
#include "sivut/lomake.h"
#include "liigakehys.h"
#include "kulku/komennot.h"

namespace ulvera {
namespace {

// The list button index of "Pois". It is the only button of the list panel that the tests expect
// to be visible.
constexpr int pois = 2;

// Two human players in month 1. The current team 3 gets a second gladiator and it is the current
// one, team 4 gets a second gladiator named "Toinen", and the city is shown before each test.
class MuutJoukkueet : public Liigakehys {
 protected:
  void SetUp() override {
    rakenna(2, 1);
    peli.maailma.nykyjoukkue = 3;
    joukkue(3).lkm = 2;
    // Copying gladiator 1 into slot 2 gives slot 2 a filled record, so the current gladiator 2 can
    // come back on the form after "Pois".
    joukkue(3).gladiaattorit[2] = joukkue(3).gladiaattorit[1];
    peli.maailma.nykyglad = 2;
    joukkue(4).lkm = 2;
    joukkue(4).gladiaattorit[2].nimi.aseta("Toinen");
    naytaKaupunki(peli);
  }

  bool gladiaattorivalikko() { return peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori); }
};

// The list leaves out the own team 3, so its 15 rows read teams 1, 2, 4..16; row 0 is selected and
// team 1 is viewed on the form.
TEST_F(MuutJoukkueet, AvautuuEnsimmainenJoukkueNakyvissa) {
  cityNappi(peli, kaupunginnappi::muut_joukkueet);
  const Listapaneeli& lista = peli.naytto.lista;
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::MuutJoukkueet);
  EXPECT_EQ(peli.naytto.paneeli, Paneeli::Lista);
  EXPECT_EQ(lista.saalis, "MUUT JOUKKUEET");
  EXPECT_EQ(lista.kauppaselo, "Valitse joukkue listasta");
  std::vector<std::string> odotetut;
  for (int t = 1; t <= 16; ++t) {
    if (t != 3) odotetut.push_back("Joukkue " + std::to_string(t));
  }
  EXPECT_EQ(lista.kauppalista, odotetut);
  EXPECT_EQ(lista.valittu_rivi, 0);
  // Each button except index 2 must be hidden; the streamed index names the failing one.
  for (std::size_t i = 0; i < lista.kauppab.size(); ++i) EXPECT_EQ(lista.kauppab[i].nakyva, i == pois) << i;
  EXPECT_EQ(lista.kauppab[pois].teksti, "Pois");
  EXPECT_EQ(peli.naytto.teksti,
            "Uskollinen apulaisesi toimittaa muista joukkueista yllättävän tarkat tiedot...");
  EXPECT_FALSE(gladiaattorivalikko());
  EXPECT_EQ(peli.naytto.katseltava, 1);
  EXPECT_EQ(peli.naytto.lomake_joukkue, 1);
  EXPECT_EQ(peli.naytto.lomake_glad, 1);
}

// Rows at or after the own team's place are the next team; the portraits then
// show the viewed team, and "Pois" brings back the own current gladiator.
TEST_F(MuutJoukkueet, RiviMuotokuvaJaPois) {
  cityNappi(peli, kaupunginnappi::muut_joukkueet);
  struct Tapaus {
    int rivi;
    int16_t joukkue;
  };
  // Row 0 and row 1 lie before the own team's place, so they give teams 1 and 2; row 2 skips team
  // 3 and gives 4, and row 14 gives 16. The case for row 0 comes last so that team 1 is viewed for
  // the check after it.
  for (const Tapaus t : {Tapaus{1, 2}, Tapaus{2, 4}, Tapaus{14, 16}, Tapaus{0, 1}}) {
    listanRiviValittu(peli, t.rivi);
    EXPECT_EQ(peli.naytto.katseltava, t.joukkue) << t.rivi;
    EXPECT_EQ(peli.naytto.lomake_joukkue, t.joukkue) << t.rivi;
    EXPECT_EQ(peli.naytto.lista.valittu_rivi, t.rivi);
  }
  // The rows run 0..14, so row 15 has no team, and team 1 from the last case stays viewed.
  listanRiviValittu(peli, 15);  // past the last row: nothing changes
  EXPECT_EQ(peli.naytto.katseltava, 1);

  listanRiviValittu(peli, 2);
  // Portrait 2 puts gladiator 2 of the viewed team 4 on the form, but maailma.nykyglad keeps the
  // own current gladiator.
  hkuvaa(peli, 2);
  EXPECT_EQ(peli.naytto.lomake_joukkue, 4);
  EXPECT_EQ(peli.naytto.lomake_glad, 2);
  EXPECT_EQ(peli.maailma.nykyglad, 2);

  listanNappi(peli, 0);  // a hidden button
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::MuutJoukkueet);
  listanNappi(peli, pois);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(peli.naytto.paneeli, Paneeli::Kaupunki);
  EXPECT_EQ(peli.naytto.katseltava, 0);
  EXPECT_TRUE(gladiaattorivalikko());
  // After "Pois" the form shows the own team 3 again with its current gladiator 2, not the 4/2
  // last picked.
  EXPECT_EQ(peli.naytto.lomake_joukkue, 3);
  EXPECT_EQ(peli.naytto.lomake_glad, 2);
}

// With lkm 0 the own team has no gladiator to show, so "Pois" goes back to the city but the
// gladiator menu stays disabled.
TEST_F(MuutJoukkueet, PoisIlmanGladiaattoreitaJattaaValikonPois) {
  joukkue(3).lkm = 0;
  cityNappi(peli, kaupunginnappi::muut_joukkueet);
  listanNappi(peli, pois);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_FALSE(gladiaattorivalikko());
}

}  // namespace
}  // namespace ulvera
