// SPDX-License-Identifier: GPL-3.0-or-later
// The auction screen: the recruit list, the buttons, the hint and the sheet.

#include <gtest/gtest.h>

#include "../ui/nakyva.h"
#include "huutokauppakehys.h"
#include "ui/lomakekentat.h"

namespace ulvera {
namespace {

// Human team 16, Karhut, faces four recruits, two of them already held by computer bids.
class Huutokauppalista : public Huutokauppakehys {
 protected:
  Huutokauppalista() {
    ihminen(16, "Karhut");
    // The shown demand is five times the last argument: 40 gives 200 kr, 35 gives 175 kr, 0 gives
    // 0 kr and 120 gives 600 kr.
    lisaaVarvattava(tyypin(voimatyyppi, "Borin", rotunro::kaapio, 40));
    lisaaVarvattava(tyypin(nopeustyyppi, "Galadion", rotunro::haltia, 35));
    lisaaVarvattava(tyypin(manatyyppi, "Urg", rotunro::orkki, 0));
    lisaaVarvattava(tyypin(voimatyyppi, "Karl-Heinz von Auer", rotunro::kivihirvio, 120));
    // A held bid of 0 still shows as "0 kr" with its team, unlike the "-" of a recruit nobody
    // holds.
    varaa(2, 9, 180);  // Joukkue 9 holds Galadion
    varaa(3, 12, 0);   // and Joukkue 12 the Orc, who asked for nothing
  }
};

// On the human team's own bid turn the list, all three buttons, the round hint and the first
// recruit's sheet are shown.
TEST_F(Huutokauppalista, OmallaVuorollaKokoNakyma) {
  aloita();
  const Naytto& n = peli.naytto;
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Huutokauppa);
  EXPECT_EQ(n.paneeli, Paneeli::Lista);
  EXPECT_EQ(n.lista.saalis, "VÄRVÄTTÄVÄT GLADIAATTORIT");
  EXPECT_EQ(n.lista.kauppaselo, "NIMI              ROTU         VAATIMUS TARJOUS  JOUKKUE");
  // Columns are 18 characters for the name and 13 for the race; the 19-character name leaves the
  // race 12, so the demand still starts at character 32.
  const std::vector<std::string> rivit = {
      "Borin             Kääpiö       200 kr   -        -",
      "Galadion          Haltia       175 kr   180 kr   Joukkue 9",
      "Urg               Örkki        0 kr     0 kr     Joukkue 12",
      "Karl-Heinz von AuerKivihirviö  600 kr   -        -",  // a long name pushes only the race
  };
  EXPECT_EQ(n.lista.kauppalista, rivit);
  EXPECT_EQ(n.lista.valittu_rivi, 0);

  // Buttons 0 to 2 are bid, skip and exit, the bid label carrying the round number; the rest of
  // the row stays hidden.
  const auto& b = n.lista.kauppab;
  EXPECT_EQ(b[0].teksti, "Tee 1. tarjouksesi");
  EXPECT_EQ(b[1].teksti, "Jätä tarjousvuoro väliin");
  EXPECT_EQ(b[2].teksti, "Pois");
  for (int i = 0; i <= 2; ++i) EXPECT_TRUE(b[i].nakyva && b[i].kaytossa) << i;
  for (int i = 3; i <= 10; ++i) EXPECT_FALSE(b[i].nakyva) << i;

  // The gladiator menu is off during the auction and comes back on leaving it.
  EXPECT_FALSE(peli.naytto.valikot_kaytossa[static_cast<std::size_t>(Valikkonumero::Gladiaattori)]);
  EXPECT_EQ(
      n.teksti,
      "Nyt on menossa tarjouskierros 1/3 ja tarjousvuorossa oleva joukkue on Karhut.\n\n"
      "Listassa ovat tarjouksia odottavat gladiaattorit.\n\n"
      "Tee tarjoukset haluamallesi gladiaatoreille tai jätä tarjousvuorosi väliin. Taistelut voi aloittaa "
      "vasta kun kaikki tämän kuukauden tarjouskierrokset on käyty läpi.");
  // The first recruit is on the sheet through the scratch slot.
  EXPECT_EQ(peli.naytto.lomake_joukkue, 0);
  // The sheet shows a recruit by copying it into slot 0 of team 0, which lomake_joukkue 0 points
  // at.
  EXPECT_EQ(peli.maailma.joukkueet[0].gladiaattorit[0], varvattava(1));
  EXPECT_EQ(nakyvaNaytto(peli).lomake.cotsikot[kentta::nimi].teksti, "Borin");
}

// Rows are counted from zero, so row 1 picks Galadion and copies him onto the sheet.
TEST_F(Huutokauppalista, RivinValintaNayttaaVarvattavanLomakkeella) {
  aloita();
  valitseVarvattava(peli, 1);
  EXPECT_EQ(peli.naytto.lista.valittu_rivi, 1);
  EXPECT_EQ(peli.maailma.joukkueet[0].gladiaattorit[0], varvattava(2));
  EXPECT_EQ(nakyvaNaytto(peli).lomake.cotsikot[kentta::nimi].teksti, "Galadion");
  EXPECT_EQ(nakyvaNaytto(peli).lomake.cotsikot[kentta::rotu].teksti, "Haltia");

  // Rows run 0 to 3, so 4 is ignored and the earlier choice and sheet remain.
  valitseVarvattava(peli, 4);  // past the last row
  EXPECT_EQ(peli.naytto.lista.valittu_rivi, 1);
  EXPECT_EQ(nakyvaNaytto(peli).lomake.cotsikot[kentta::nimi].teksti, "Galadion");
}

TEST_F(Huutokauppalista, ToisenVuorollaNapitEivatToimi) {
  ihminen(1, "Sudet");  // rank 16: Karhut bid first
  aloita();
  ASSERT_EQ(peli.maailma.nykyjoukkue, 16);
  // Switching the current team to Sudet and redrawing shows their view while Karhut still hold the
  // bid turn.
  peli.maailma.nykyjoukkue = 1;
  naytaHuutokauppa(peli);
  const auto& b = peli.naytto.lista.kauppab;
  EXPECT_EQ(b[0].teksti, "Tee tarjous");
  EXPECT_FALSE(b[0].kaytossa);
  EXPECT_FALSE(b[1].kaytossa);
  EXPECT_TRUE(b[2].kaytossa);

  // With the buttons disabled, a bid with a queued amount, a skip and a double-click all leave the
  // world equal to the copy and record no events.
  const Maailma ennen = peli.maailma;
  esitys.tekstit.push_back("500");
  kauppaNappiHuutokaupassa(peli, tarjousnappi);
  kauppaNappiHuutokaupassa(peli, ohitusnappi);
  tuplaklikkaaVarvattavaa(peli, 0);
  EXPECT_EQ(peli.maailma, ennen);
  EXPECT_TRUE(esitys.tapahtumat.empty());
}

TEST_F(Huutokauppalista, PoisPalaaKaupunkiinVuoroaMenettamatta) {
  aloita();
  // Leaving returns to town with the round, the recruiting state and the bid turn untouched, and
  // the sheet goes back to Karhut's first gladiator.
  kauppaNappiHuutokaupassa(peli, poistumisnappi);
  const Maailma& m = peli.maailma;
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(peli.naytto.paneeli, Paneeli::Kaupunki);
  EXPECT_TRUE(peli.naytto.valikot_kaytossa[static_cast<std::size_t>(Valikkonumero::Gladiaattori)]);
  EXPECT_EQ(peli.naytto.lomake_joukkue, 16);
  EXPECT_EQ(peli.naytto.lomake_glad, 1);
  EXPECT_EQ(m.tarjouskierros, 1);
  EXPECT_EQ(m.varvays, 1);
  EXPECT_EQ(m.tarjousvuoro, 16);

  // Reopening the auction gives Karhut their turn again.
  naytaHuutokauppa(peli);
  EXPECT_TRUE(omaVuoro());
}

TEST_F(Huutokauppalista, PaattyneenHuutokaupanNapitJaVihje) {
  aloita();
  // Once every bid turn is played, bid and skip stay disabled and the bid label loses its round
  // number.
  pelaaLoputTarjousvuorot(peli);
  const auto& b = peli.naytto.lista.kauppab;
  EXPECT_EQ(b[0].teksti, "Tee tarjous");
  EXPECT_FALSE(b[0].kaytossa);
  EXPECT_FALSE(b[1].kaytossa);

  // The inn still lists the month's recruits with their final bids.
  naytaHuutokauppa(peli);
  // The final bids stay in the list, and the hint changes to say the recruits have joined their
  // teams.
  EXPECT_EQ(peli.naytto.lista.kauppalista[1], "Galadion          Haltia       175 kr   180 kr   Joukkue 9");
  EXPECT_FALSE(peli.naytto.lista.kauppab[0].kaytossa);
  EXPECT_EQ(peli.naytto.teksti,
            "Tämän kuukauden tarjousvaihe on päättynyt ja värvätyt gladiaattorit ovat liittyneet uusiin "
            "joukkueisiinsa.");
}

}  // namespace
}  // namespace ulvera
