// SPDX-License-Identifier: GPL-3.0-or-later
// The human player's bid: every refusal, the reading of the amount, the 16-bit
// limit of a bid and the bid of 0 kr.

#include <gtest/gtest.h>

#include <functional>

#include "huutokauppakehys.h"
#include "../ui/nakyva.h"

namespace ulvera {
namespace {

using Laji = SkriptattuEsitys::Laji;

constexpr int16_t oma = 16;  // rank 1: the first turn of every round

// The player of Karhut and two recruits; no computer team has money to bid.
struct Majatalo : Huutokauppaliiga {
  Majatalo() {
    ihminen(oma, "Karhut");
    lisaaVarvattava(tyypin(voimatyyppi, "Borin", rotunro::kaapio, 40));      // asks 200 kr
    lisaaVarvattava(tyypin(nopeustyyppi, "Galadion", rotunro::haltia, 35));  // asks 175 kr
  }

  std::vector<SkriptattuEsitys::Tapahtuma> tapahtumatIlmanKyselya() const {
    std::vector<SkriptattuEsitys::Tapahtuma> muut;
    for (const auto& t : esitys.tapahtumat) {
      if (t.laji != Laji::Tekstikysely) muut.push_back(t);
    }
    return muut;
  }
};

class Ihmisentarjous : public ::testing::Test, public Majatalo {};

TEST_F(Ihmisentarjous, HyvaksyttyTarjousMaksetaanJaVuoroSiirtyy) {
  aloita();
  // List row 0 is varvattava(1), Borin, the first recruit the Majatalo constructor added.
  tarjoa(0, "250");
  // An accepted bid raises no message of its own, so the input box is the only event.
  ASSERT_EQ(esitys.tapahtumat.size(), 1U);
  EXPECT_EQ(esitys.tapahtumat[0].laji, Laji::Tekstikysely);
  EXPECT_EQ(esitys.tapahtumat[0].teksti,
            "Borin vaatii vähintään 200 kr allekirjoituspalkkiota.\n\nPaljonko tarjoat? (200 kr - 2000 kr)");
  EXPECT_EQ(esitys.tapahtumat[0].otsikko, "Karhut");
  EXPECT_EQ(tarjous(varvattava(1)), 250);
  EXPECT_EQ(tarjoaja(varvattava(1)), oma);
  // The bid is taken from the money at once, not when Borin joins: 2000 - 250 = 1750.
  EXPECT_EQ(joukkue(oma).rahat, 1750);
  EXPECT_EQ(joukkue(oma).varatut, 1);
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[2], "Rahat 1750 kr");
  // Alone among computer teams without money, the player's next turn is round 2.
  EXPECT_EQ(peli.maailma.tarjouskierros, 2);
  // No computer team has money, so the other fifteen teams pass and the turn comes back to team 16
  // in round 2.
  EXPECT_TRUE(omaVuoro());
  EXPECT_EQ(peli.naytto.lista.kauppab[0].teksti, "Tee 2. tarjouksesi");
  // The row shows Borin's demand (200 kr), the bid now standing (250 kr) and the team holding him.
  EXPECT_EQ(peli.naytto.lista.kauppalista[0], "Borin             Kääpiö       200 kr   250 kr   Karhut");
}

// Row 1 is Galadion, varvattava(2). His answer is queued before the double-click because the input
// box reads its answer from esitys.tekstit.
TEST_F(Ihmisentarjous, TuplaklikkausTarjoaaRivinVarvattavasta) {
  aloita();
  esitys.tekstit.push_back("175");
  tuplaklikkaaVarvattavaa(peli, 1);
  EXPECT_EQ(tarjoaja(varvattava(2)), oma);
  EXPECT_EQ(tarjous(varvattava(2)), 175);
}

// Leading spaces, a plus sign and trailing text are ignored. Decimals round to the nearest whole
// krona, a half going to the even one: 200.5 gives 200, 201.5 gives 202, and 1999.9 gives 2000.
TEST_F(Ihmisentarjous, VastausLuetaanLuvuksiJaPyoristetaanParilliseen) {
  struct Tapaus {
    const char* vastaus;
    int16_t tarjous;
  };
  const Tapaus tapaukset[] = {
      {"200", 200},   {"  310", 310}, {"+220", 220},    {"250 kr", 250},
      {"200.5", 200}, {"201.5", 202}, {"1999.9", 2000},
  };
  for (const auto& t : tapaukset) {
    // Each case undoes the previous bid, money and hold, so that aloita() starts every case from
    // the same auction.
    tarjous(varvattava(1)) = ei_tarjousta;
    tarjoaja(varvattava(1)) = ei_tarjousta;
    joukkue(oma).rahat = 2000;
    joukkue(oma).varatut = 0;
    aloita();
    tarjoa(0, t.vastaus);
    EXPECT_EQ(tarjous(varvattava(1)), t.tarjous) << t.vastaus;
    // The money falls by the rounded amount, e.g. 2000 - 202 for "201.5".
    EXPECT_EQ(joukkue(oma).rahat, 2000 - t.tarjous) << t.vastaus;
  }
}

// Every refused bid leaves the world as it was and the turn with the player.
TEST(HylattyTarjous, EiMuutaMitaanJaVuoroJaa) {
  enum class Ilmoitus { Viesti, Kommentti, Ei };
  struct Tapaus {
    const char* nimi;
    std::function<void(Majatalo&)> valmistele;
    const char* vastaus;  // nullptr: refused before the input box
    Ilmoitus ilmoitus;
    std::string teksti;
  };
  const std::string borin = "Borin vaatii vähintään 200 kr allekirjoituspalkkiota.\n\n";
  const Tapaus tapaukset[] = {
      {"jo oma", [](Majatalo& k) { k.varaa(1, oma, 200); }, nullptr, Ilmoitus::Kommentti,
       "Borin on jo sinun varaamasi."},
      {"täysi joukkue",
       [](Majatalo& k) {
         // The loop variable is also the race number, so the seven helpers differ in race from
         // each other and from the knight. Together with him that makes 8 gladiators.
         for (int16_t r = 10; r <= 16; ++r) k.lisaaGladiaattori(oma, tyypin(voimatyyppi, "Apuri", r, 10));
         k.varaa(2, oma, 175);  // 8 gladiators and one held recruit
       },
       nullptr, Ilmoitus::Viesti, "Joukkueeseen ei mahdu uutta gladiaattoria."},
      {"rotu joukkueessa",
       [](Majatalo& k) { k.lisaaGladiaattori(oma, tyypin(voimatyyppi, "Gimli", rotunro::kaapio, 10)); },
       nullptr, Ilmoitus::Viesti,
       "Gladiaattorien Liiton sääntöjen mukaan joukkueessa ei saa olla kahta saman rodun edustajaa."},
      {"rotu varattuna",
       [](Majatalo& k) {
         // lisaaVarvattava returns the new recruit's index (3), so the player already holds a
         // second dwarf besides Borin.
         k.varaa(k.lisaaVarvattava(tyypin(voimatyyppi, "Dwalin", rotunro::kaapio, 20)), oma, 100);
       },
       nullptr, Ilmoitus::Viesti,
       "Gladiaattorien Liiton sääntöjen mukaan joukkueella ei saa olla varattuna kahta saman rodun "
       "edustajaa."},
      {"rahat eivät riitä", [](Majatalo& k) { k.joukkue(oma).rahat = 199; }, nullptr, Ilmoitus::Viesti,
       borin + "Sinulla ei ole tarpeeksi rahaa tarjouksen tekemiseen."},
      {"alle vähimmäistarjouksen", [](Majatalo&) {}, "199", Ilmoitus::Kommentti,
       "Et tarjonnut vähimmäistarjousta."},
      {"desimaalit alle vähimmäisen", [](Majatalo&) {}, "199.9", Ilmoitus::Kommentti,
       "Et tarjonnut vähimmäistarjousta."},
      {"yli rahojen", [](Majatalo&) {}, "2001", Ilmoitus::Kommentti, "Sinulla ei ole noin paljoa rahaa."},
      {"nolla", [](Majatalo&) {}, "0", Ilmoitus::Ei, ""},
      {"peruttu", [](Majatalo&) {}, "", Ilmoitus::Ei, ""},
      {"ei luku", [](Majatalo&) {}, "paljon", Ilmoitus::Ei, ""},
      {"negatiivinen", [](Majatalo&) {}, "-500", Ilmoitus::Ei, ""},
      {"yli 16 bitin", [](Majatalo& k) { k.joukkue(oma).rahat = 50000; }, "40000", Ilmoitus::Kommentti,
       "Tarjous voi olla enintään 32767 kr."},
      {"jo suurin mahdollinen tarjous",
       [](Majatalo& k) {
         // The money alone would cover a bid above the 16-bit limit.
         k.joukkue(oma).rahat = 50000;
         // Team 3 holds Borin at 32767, so the next bid needs 32767 + 10 = 32777. That is above
         // the limit, so the bid is refused before any input box opens.
         k.varaa(1, 3, 32767);
       },
       nullptr, Ilmoitus::Viesti,
       "Borin vaatii vähintään 32777 kr allekirjoituspalkkiota.\n\nTarjous voi olla enintään 32767 kr."},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    // Each case gets a fresh league, so no case inherits another's bids or money.
    Majatalo k;
    // Preparation happens before aloita(), so the auction opens on the prepared world.
    t.valmistele(k);
    k.aloita();
    ASSERT_TRUE(k.omaVuoro());
    // Marks the commentary, so a case that shows nothing can be told apart from one that writes a
    // comment.
    naytaKommentti(k.peli, "ennen");
    const Maailma ennen = k.peli.maailma;
    // Cases refused early still press the bid button. The empty answer queued for them is never
    // read, because no input box opens.
    k.tarjoa(0, t.vastaus != nullptr ? t.vastaus : "");

    EXPECT_EQ(k.peli.maailma, ennen);
    EXPECT_TRUE(k.omaVuoro());
    // The input box opens only in cases that get as far as reading an answer.
    EXPECT_EQ(k.esitys.tekstitLajia(Laji::Tekstikysely).size(), t.vastaus != nullptr ? 1U : 0U);
    const auto viestit = k.tapahtumatIlmanKyselya();
    if (t.ilmoitus == Ilmoitus::Viesti) {
      ASSERT_EQ(viestit.size(), 1U);
      EXPECT_EQ(viestit[0].laji, Laji::Viesti);
      EXPECT_EQ(viestit[0].teksti, t.teksti);
      EXPECT_EQ(viestit[0].otsikko, "Ulvera 5");
    } else {
      EXPECT_TRUE(viestit.empty());
      // Silent refusals (0, empty, non-numeric, negative) leave the marked commentary. Commented
      // refusals replace it with their text.
      EXPECT_EQ(k.peli.naytto.teksti, t.ilmoitus == Ilmoitus::Ei ? "ennen" : t.teksti);
    }
  }
}

TEST_F(Ihmisentarjous, TarjousEiYlitaKuuttatoistaBittiaEikaKaannyNegatiiviseksi) {
  joukkue(oma).rahat = 50000;
  aloita();
  // The prompt's upper bound is capped at 32767 here, not at the 50000 kr the team has.
  tarjoa(0, "32767");
  EXPECT_EQ(esitys.tekstitLajia(Laji::Tekstikysely)[0],
            "Borin vaatii vähintään 200 kr allekirjoituspalkkiota.\n\nPaljonko tarjoat? (200 kr - 32767 kr)");
  EXPECT_EQ(tarjous(varvattava(1)), 32767);
  EXPECT_EQ(joukkue(oma).rahat, 50000 - 32767);
  // Borin joins as the second gladiator after the knight. The money does not fall again because
  // the bid was already paid.
  pelaaLoputTarjousvuorot(peli);
  ASSERT_EQ(joukkue(oma).lkm, 2);
  EXPECT_EQ(joukkue(oma).gladiaattorit[2].nimi.trimmattu(), "Borin");
  EXPECT_EQ(joukkue(oma).rahat, 50000 - 32767);
}

class NollanTarjous : public Ihmisentarjous {  // and a recruit who asks for nothing
 protected:
  // Urg's salary is 0, so he asks 0 kr. He is list row 2 and varvattava(3).
  NollanTarjous() { lisaaVarvattava(tyypin(voimatyyppi, "Urg", rotunro::orkki, 0)); }
};

TEST_F(NollanTarjous, IlmaisenVarvattavanNollaOnTarjous) {
  aloita();
  // A 0 bid is accepted when the minimum is 0, unlike the "nolla" refusal against Borin's 200.
  tarjoa(2, "0");
  EXPECT_EQ(esitys.tekstitLajia(Laji::Tekstikysely)[0],
            "Urg vaatii vähintään 0 kr allekirjoituspalkkiota.\n\nPaljonko tarjoat? (0 kr - 2000 kr)");
  EXPECT_EQ(tarjous(varvattava(3)), 0);
  EXPECT_EQ(tarjoaja(varvattava(3)), oma);
  EXPECT_EQ(joukkue(oma).varatut, 1);
  // Nothing is deducted: 2000 - 0.
  EXPECT_EQ(joukkue(oma).rahat, 2000);
  EXPECT_EQ(peli.naytto.lista.kauppalista[2], "Urg               Örkki        0 kr     0 kr     Karhut");

  // The next bid must beat it by the usual raise.
  valitseVarvattava(peli, 2);
  // Bidding again on a recruit the player already holds is refused with a comment, even though the
  // bid stands at 0.
  kauppaNappiHuutokaupassa(peli, tarjousnappi);
  EXPECT_EQ(peli.naytto.teksti, "Urg on jo sinun varaamasi.");

  pelaaLoputTarjousvuorot(peli);
  ASSERT_EQ(joukkue(oma).lkm, 2);
  EXPECT_EQ(joukkue(oma).gladiaattorit[2].nimi.trimmattu(), "Urg");
  // The hold is released once Urg has joined.
  EXPECT_EQ(joukkue(oma).varatut, 0);
}

TEST_F(NollanTarjous, PeruttuKyselyEiOleTarjous) {
  aloita();
  // An empty answer cancels the bid and is not read as 0, so Urg stays without a bidder.
  tarjoa(2, "");
  EXPECT_EQ(tarjoaja(varvattava(3)), ei_tarjousta);
  EXPECT_TRUE(omaVuoro());
}

TEST_F(NollanTarjous, YlitettyNollanTarjousPalauttaaVarauksen) {
  // Joukkue 15 (rank 2) bids right after the player; it needs a strength fighter
  // and has a dwarf, so only the Orc will do.
  joukkue(15).rahat = 500;
  lisaaGladiaattori(15, tyypin(voimatyyppi, "Thrain", rotunro::kaapio, 30));
  aloita();
  // Team 15 answers in the same round with 0 + 10 = 10, the usual raise.
  tarjoa(2, "0");
  const Maailma& m = peli.maailma;
  EXPECT_EQ(tarjoaja(varvattava(3)), 15);
  EXPECT_EQ(tarjous(varvattava(3)), 10);
  // Being outbid gives back the hold. The money stays 2000 because the 0 kr bid took nothing.
  EXPECT_EQ(joukkue(oma).varatut, 0);
  EXPECT_EQ(joukkue(oma).rahat, 2000);
  EXPECT_EQ(m.tarjouskierros, 2);
  EXPECT_EQ(peli.naytto.lista.kauppalista[2], "Urg               Örkki        0 kr     10 kr    Joukkue 15");
}

}  // namespace
}  // namespace ulvera
