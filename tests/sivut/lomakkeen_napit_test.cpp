// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "sivut/lomake.h"
#include "economy/varusteet.h"
#include "economy/varusteet_tiedot.h"
#include "lomakekehys.h"
#include "magic/loitsukirja.h"

namespace ulvera {
namespace {

using Lomakkeen = Lomakekehys;
using Laji = SkriptattuEsitys::Laji;

TEST_F(Lomakkeen, MuotokuvanPainallusJokaisellaRuudulla) {
  struct Tapaus {
    const char* nimi;
    Ruutu koodi;
    int16_t katseltava;
    int16_t nayta_joukkue, nayta_glad;  // what the sheet shows before the click
    int16_t kuva;
    int16_t joukkue, paikka, nykyglad;  // afterwards
  };
  // Each case gives the screen, the team shown before the click and the portrait clicked, then the
  // sheet's team and slot and nykyglad afterwards. Only the city, formation and school screens
  // move nykyglad. Viewing another team or a battle moves only the sheet. The target screens
  // change nothing, and a portrait past the team size is ignored.
  const Tapaus tapaukset[] = {
      {"kaupunki", Ruutu::Kaupunki, 0, oma, 1, 2, oma, 2, 2},
      {"muodostelma", Ruutu::Muodostelma, 0, oma, 1, 3, oma, 3, 3},
      {"vastustajaa katsellaan", Ruutu::Kaupunki, kone, kone, 1, 2, kone, 2, 1},
      {"muut joukkueet", Ruutu::MuutJoukkueet, kone, kone, 1, 2, kone, 2, 1},
      {"koulu", Ruutu::Koulu, 0, oma, 1, 3, oma, 3, 3},
      {"taistelu", Ruutu::Taistelu, 0, oma, 1, 2, oma, 2, 1},
      {"ampumisen kohde", Ruutu::AmpumisKohde, 0, oma, 1, 2, oma, 1, 1},
      {"loitsun kohde", Ruutu::LoitsuKohde, 0, oma, 1, 2, oma, 1, 1},
      {"huutokauppa", Ruutu::Huutokauppa, 0, 0, 0, 5, 0, 0, 1},
      {"piilossa oleva kuva", Ruutu::Kaupunki, 0, oma, 1, 4, oma, 1, 1},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    peli.vuoro.koodi = t.koodi;
    peli.naytto.katseltava = t.katseltava;
    // Earlier cases move nykyglad, so it is reset before every case.
    peli.maailma.nykyglad = 1;
    naytaLomake(peli, t.nayta_joukkue, t.nayta_glad);
    hkuvaa(peli, t.kuva);
    EXPECT_EQ(peli.naytto.lomake_joukkue, t.joukkue);
    EXPECT_EQ(peli.naytto.lomake_glad, t.paikka);
    EXPECT_EQ(peli.maailma.nykyglad, t.nykyglad);
  }
}

TEST_F(Lomakkeen, VarustenappiNayttaaTiedotIlmanMyyntikysymysta) {
  Gladiaattori& g = glad(oma, 1);
  g.lahiase_laji = laji_miekka;
  g.lahiase = 1;
  naytaLomake(peli, oma, 1);
  // With another team in turn, each button must record just one information message and no
  // question.
  peli.maailma.nykyjoukkue = kone;  // another team's turn: nothing of ours can be sold
  varustenappi(peli, varustenappi_lahiase);
  varustenappi(peli, varustenappi_heittoase);
  ASSERT_EQ(esitys.tapahtumat.size(), 2U);
  EXPECT_EQ(esitys.tapahtumat[0].laji, Laji::Viesti);
  EXPECT_EQ(esitys.tapahtumat[0].otsikko, "Tikari");
  // The text must match varusteenTiedot for the same button, so the message reuses that function's
  // text. A missing missile weapon gets a fixed sentence instead.
  EXPECT_EQ(esitys.tapahtumat[0].teksti, varusteenTiedot(peli.luettelot, g, varustenappi_lahiase).teksti);
  EXPECT_EQ(esitys.tapahtumat[1].otsikko, "Heittoase");
  EXPECT_EQ(esitys.tapahtumat[1].teksti, "Gladiaattorilla ei ole heittoasetta.");
}

TEST_F(Lomakkeen, LoitsunappiKirjoittaaTiedotKommenttiin) {
  glad(oma, 1).loitsut[2] = {0, 41, 30};
  naytaLomake(peli, oma, 1);
  peli.naytto.teksti = "ennen";
  // Index 0 is spell slot 1, which is empty here, so the comment text stays as it was. Index 1
  // reads slot 2.
  loitsunamiska(peli, 0);  // empty slot
  EXPECT_EQ(peli.naytto.teksti, "ennen");
  loitsunamiska(peli, 1);
  EXPECT_EQ(peli.naytto.teksti, loitsunTiedotTeksti(peli.luettelot, 41));
  EXPECT_TRUE(esitys.tapahtumat.empty());
}

TEST_F(Lomakkeen, VaikuttavatLoitsutLuettelona) {
  naytaLomake(peli, oma, 1);
  vaikuttavatLoitsut(peli);
  Gladiaattori& g = glad(oma, 1);
  // The third value is shown as the rounds left. A fourth value of 2 adds the "Siunattu" prefix,
  // and the effects are listed in slot order.
  g.vaikutus[1] = {0, 15, 10, 2};  // Täydellinen Suoja, blessed
  g.vaikutus[4] = {0, 24, 3, 1};   // Tervalätäkkö
  vaikuttavatLoitsut(peli);
  EXPECT_EQ(esitys.tekstitLajia(Laji::Viesti),
            (std::vector<std::string>{"Gladiaattoriin ei vaikuta yhtään loitsua tällä hetkellä.",
                                      "VAIKUTTAVAT LOITSUT\n"
                                      "\nSiunattu Täydellinen Suoja, kestää vielä 10 kierrosta."
                                      "\nTervalätäkkö, kestää vielä 3 kierrosta."}));
}

}  // namespace
}  // namespace ulvera
