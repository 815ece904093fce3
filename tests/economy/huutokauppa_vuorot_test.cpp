// SPDX-License-Identifier: GPL-3.0-or-later
// Whole auctions: the order of the turns, outbidding, giving up the rest and the end.

#include <gtest/gtest.h>

#include "calendar/kaupunki.h"
#include "huutokauppakehys.h"
#include "../ui/nakyva.h"

namespace ulvera {
namespace {

using Tarjousvuorot = Huutokauppakehys;

TEST_F(Tarjousvuorot, IhmistenVuorotSijoituksenMukaanJokaKierroksella) {
  ihminen(1, "Sudet");
  ihminen(5, "Karhut");
  ihminen(12, "Ketut");
  asetaSijoitus(1, 9);  // Sudet swap places with Joukkue 8: the order no longer follows team numbers
  asetaSijoitus(8, 16);
  // Ranks: Ketut 5, Sudet 9, Karhut 12. The month starts with Sudet, the first human team, current.
  aloita();
  const int16_t jarjestys[] = {12, 1, 5};
  for (int16_t kierros = 1; kierros <= tarjouskierroksia; ++kierros) {
    for (const int16_t t : jarjestys) {
      const Maailma& m = peli.maailma;
      ASSERT_TRUE(omaVuoro()) << kierros << " " << t;
      EXPECT_EQ(m.tarjousvuoro, t);
      EXPECT_EQ(m.nykyjoukkue, t);
      EXPECT_EQ(m.nykyglad, 1);
      EXPECT_EQ(m.tarjouskierros, kierros);
      EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[0], " " + joukkue(t).nimi.trimmattu());
      const uint64_t kirjoitettuja = peli.naytto.loki.yhteensa;
      ohita();
      // The next bidder's inn is drawn once: one hint in the commentary log.
      EXPECT_EQ(peli.naytto.loki.yhteensa, kirjoitettuja + 1) << kierros << " " << t;
    }
  }
  // The last to pass sees the end at the inn, its bid buttons shut, and leaves by "Pois".
  EXPECT_EQ(peli.maailma.varvays, 0);
  EXPECT_EQ(peli.maailma.nykyjoukkue, 5);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Huutokauppa);
  EXPECT_FALSE(peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori));
  const auto& napit = peli.naytto.lista.kauppab;
  EXPECT_EQ(napit[tarjousnappi].teksti, "Tee tarjous");
  EXPECT_FALSE(napit[tarjousnappi].kaytossa);
  EXPECT_FALSE(napit[ohitusnappi].kaytossa);
  EXPECT_TRUE(napit[poistumisnappi].kaytossa);
  EXPECT_EQ(peli.naytto.teksti,
            "Tämän kuukauden tarjousvaihe on päättynyt ja värvätyt gladiaattorit ovat liittyneet uusiin "
            "joukkueisiinsa.");
  kauppaNappiHuutokaupassa(peli, poistumisnappi);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
}

// Two computer teams want the one recruit and outbid each other every round; the
// one bidding later in each round keeps him.
TEST_F(Tarjousvuorot, TietokoneetTarjoavatSijoitusjarjestyksessa) {
  struct Tapaus {
    int16_t sija14, sija15, voittaja, haviaja;
  };
  const Tapaus tapaukset[] = {{3, 2, 14, 15}, {2, 3, 15, 14}};
  for (const auto& t : tapaukset) {
    Huutokauppaliiga k;
    k.ihminen(1, "Sudet");
    k.asetaSijoitus(14, t.sija14);
    k.asetaSijoitus(15, t.sija15);
    k.joukkue(14).rahat = k.joukkue(15).rahat = 2000;
    k.lisaaVarvattava(tyypin(voimatyyppi, "Borin", rotunro::kaapio, 20));  // asks 100 kr
    k.aloita();
    // Sudet (rank 16) wait at the end of round 1 after two bids.
    EXPECT_EQ(tarjous(k.varvattava(1)), 110);
    EXPECT_EQ(tarjoaja(k.varvattava(1)), t.voittaja);
    EXPECT_EQ(k.joukkue(t.haviaja).rahat, 2000);
    EXPECT_EQ(k.joukkue(t.haviaja).varatut, 0);
    k.ohita();
    k.ohita();
    k.ohita();
    EXPECT_EQ(k.peli.maailma.varvays, 0);
    EXPECT_EQ(k.joukkue(t.voittaja).lkm, 1);
    EXPECT_EQ(k.joukkue(t.voittaja).gladiaattorit[1].nimi.trimmattu(), "Borin");
    EXPECT_GT(hankinnatListahinnoin(k.peli.luettelot, k.joukkue(t.voittaja)), 0);
    EXPECT_EQ(k.joukkue(t.voittaja).rahat + hankinnatListahinnoin(k.peli.luettelot, k.joukkue(t.voittaja)),
              2000 - 150);
    EXPECT_EQ(k.joukkue(t.haviaja).lkm, 0);
    EXPECT_EQ(k.joukkue(t.haviaja).rahat, 2000);
  }
}

TEST_F(Tarjousvuorot, KolmannellaKierroksellaYlitettyMeneeMyohemmalle) {
  ihminen(16, "Karhut");                                               // rank 1
  ihminen(1, "Sudet");                                                 // rank 16
  joukkue(12).rahat = 1000;                                            // rank 5, needs a strength fighter
  lisaaVarvattava(tyypin(voimatyyppi, "Borin", rotunro::kaapio, 40));  // asks 200 kr
  aloita();
  ohita();  // Karhut; Joukkue 12 bids 200
  ohita();  // Sudet
  ohita();  // round 2: Karhut; Joukkue 12 already holds Borin
  ohita();  // Sudet
  ASSERT_EQ(peli.maailma.tarjouskierros, 3);
  ASSERT_EQ(peli.maailma.nykyjoukkue, 16);
  tarjoa(0, "210");  // Joukkue 12 answers with 220 in the same round
  ASSERT_EQ(peli.maailma.nykyjoukkue, 1);
  EXPECT_EQ(tarjoaja(varvattava(1)), 12);
  EXPECT_EQ(tarjous(varvattava(1)), 220);
  EXPECT_EQ(joukkue(16).rahat, 2000);
  EXPECT_EQ(joukkue(16).varatut, 0);
  EXPECT_EQ(joukkue(12).varatut, 1);
  EXPECT_EQ(peli.naytto.lista.kauppalista[0], "Borin             Kääpiö       200 kr   220 kr   Joukkue 12");

  ohita();  // Sudet: the last turn
  EXPECT_EQ(peli.maailma.varvays, 0);
  EXPECT_EQ(joukkue(12).lkm, 1);
  EXPECT_EQ(joukkue(12).gladiaattorit[1].nimi.trimmattu(), "Borin");
  EXPECT_EQ(joukkue(12).rahat + hankinnatListahinnoin(peli.luettelot, joukkue(12)), 1000 - 220);
  EXPECT_EQ(joukkue(12).varatut, 0);
  EXPECT_EQ(joukkue(16).lkm, 1);
  EXPECT_EQ(joukkue(16).rahat, 2000);
}

TEST_F(Tarjousvuorot, LoppujenOhittaminenPelaaTietokoneetJaPaattaa) {
  ihminen(16, "Karhut");
  ihminen(1, "Sudet");
  joukkue(12).rahat = 1000;
  joukkue(3).rahat = 1000;  // rank 14, bids after Joukkue 12 every round
  lisaaVarvattava(tyypin(voimatyyppi, "Borin", rotunro::kaapio, 40));
  lisaaVarvattava(tyypin(voimatyyppi, "Grom", rotunro::orkki, 30));
  aloita();
  tarjoa(1, "150");  // Karhut hold Grom for now
  ASSERT_EQ(peli.maailma.nykyjoukkue, 1);
  naytaKaupunki(peli);  // the players give up the rest from the city's start button
  pelaaLoputTarjousvuorot(peli);

  const Maailma& m = peli.maailma;
  EXPECT_EQ(m.varvays, 0);
  EXPECT_EQ(m.varvays_ohitetaan, 0);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(m.nykyjoukkue, 1);  // nobody's turn was shown on the way
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Tekstikysely).size(), 1U);
  // Round 1: 12 bids 200 on Borin, 3 raises to 210. Round 2: 12 takes Grom from
  // Karhut (160), 3 raises to 170. Round 3: 12 goes back to Borin (220), 3 raises
  // to 230 and ends up with both.
  EXPECT_EQ(joukkue(16).lkm, 1);
  EXPECT_EQ(joukkue(16).rahat, 2000);
  EXPECT_EQ(joukkue(12).lkm, 0);
  EXPECT_EQ(joukkue(12).rahat, 1000);
  ASSERT_EQ(joukkue(3).lkm, 2);
  EXPECT_EQ(joukkue(3).gladiaattorit[1].nimi.trimmattu(), "Borin");
  EXPECT_EQ(joukkue(3).gladiaattorit[2].nimi.trimmattu(), "Grom");
  EXPECT_EQ(joukkue(3).rahat + hankinnatListahinnoin(peli.luettelot, joukkue(3)), 1000 - 230 - 170);
  for (int16_t t = 1; t <= joukkueita; ++t) EXPECT_EQ(joukkue(t).varatut, 0) << t;
}

}  // namespace
}  // namespace ulvera
