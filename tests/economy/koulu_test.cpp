// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/koulu.h"

#include <gtest/gtest.h>

#include <string>

#include "../sivut/lomakekehys.h"
#include "calendar/kaupunki.h"
#include "sivut/lomake.h"

namespace ulvera {
namespace {

using Laji = SkriptattuEsitys::Laji;

// Button indices in the school panel: 0 leaves, 1 is a hidden slot, and 2 to 5 are the four
// training choices in the order the panel lists them.
constexpr int voimanappi = 2;
constexpr int nopeusnappi = 3;
constexpr int mananappi = 4;
constexpr int kestonappi = 5;

// The human team in the school, Borin (a dwarf) on the sheet.
class Koulu : public Lomakekehys {
 protected:
  // Opening the sheet on the human team's first gladiator before entering the school means the
  // choices are judged for Borin from the start.
  Koulu() {
    naytaLomake(peli, oma, 1);
    cityNappi(peli, kaupunginnappi::koulu);
  }

  Joukkue& omat() { return peli.maailma.joukkueet[oma]; }
  Gladiaattori& borin() { return glad(oma, 1); }
  int16_t maksimi(const Gladiaattori& g, int ominaisuus) const {
    return rodunMaksimi(peli.luettelot, g.rotu, ominaisuus);
  }
  // at() makes a test fail with an exception rather than read past the end when the panel holds
  // fewer buttons, as it does after leaving the school.
  bool kaytossa(int nappi) const { return peli.naytto.koulu.advbutton.at(static_cast<std::size_t>(nappi)).kaytossa; }

  // Presses a choice, answering the price question.
  void kouluta(int nappi, bool vastaus = true) {
    // The answer is queued before the press because the price question asked during kouluNappi
    // takes its reply from this queue.
    esitys.kyllaEi.push_back(vastaus);
    kouluNappi(peli, nappi);
  }
};

TEST_F(Koulu, AvautuuValintapaneeliin) {
  const Naytto& n = peli.naytto;
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Koulu);
  EXPECT_EQ(n.paneeli, Paneeli::Koulu);
  EXPECT_EQ(n.teksti,
            "Koulussa tehdään selväksi, ettei gladiaattoreiden ominaisuuksia voi kouluttaa yli rodun maksimiarvojen.");
  // Six buttons: the exit, the hidden slot and four choices, all enabled because a fresh Borin is
  // below every race maximum.
  ASSERT_EQ(n.koulu.advbutton.size(), 6U);
  EXPECT_EQ(n.koulu.advbutton[0].teksti, "Poistu koulusta.");
  EXPECT_FALSE(n.koulu.advbutton[1].nakyva);
  const char* valinnat[] = {"Bodaa voimaa.", "Treenaa nopeutta.", "Mietiskele manaa.", "Koettele kestoa."};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(n.koulu.advbutton[static_cast<std::size_t>(i + 2)].teksti, valinnat[i]);
    EXPECT_TRUE(kaytossa(i + 2));
  }
}

TEST_F(Koulu, EiAvauduIlmanGladiaattoreita) {
  // Leave first, so that the city button is pressed from the city; with lkm at zero it refuses
  // with one message and the turn stays in the city.
  kouluNappi(peli, 0);
  omat().lkm = 0;
  cityNappi(peli, kaupunginnappi::koulu);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(esitys.tekstitLajia(Laji::Viesti), std::vector<std::string>{"Joukkueessasi ei ole yhtään gladiaattoria."});
}

TEST_F(Koulu, PoistuminenPalaaKaupunkiinIlmanValintoja) {
  kouluNappi(peli, 0);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(peli.naytto.paneeli, Paneeli::Kaupunki);
  // Only the exit button is left, so index 2 reaches no choice and the press produces no event.
  EXPECT_EQ(peli.naytto.koulu.advbutton.size(), 1U);
  // The choices are gone: a stray click does nothing outside the school.
  kouluNappi(peli, voimanappi);
  EXPECT_TRUE(esitys.tapahtumat.empty());
}

TEST_F(Koulu, ValinnatArvioidaanUudelleenMuotokuvasta) {
  // With speed and endurance at the dwarf maximum, the portrait switch re-evaluates the choices
  // and disables just those two.
  borin().nopeus = maksimi(borin(), ominaisuus_nopeus);
  borin().kesto = maksimi(borin(), ominaisuus_kesto);
  hkuvaa(peli, 1);
  EXPECT_TRUE(kaytossa(voimanappi));
  EXPECT_FALSE(kaytossa(nopeusnappi));
  EXPECT_TRUE(kaytossa(mananappi));
  EXPECT_FALSE(kaytossa(kestonappi));

  // Switching to gladiator 2 also moves nykyglad, and the choices follow it: its speed and
  // endurance were not raised, so both are enabled again.
  hkuvaa(peli, 2);
  EXPECT_EQ(peli.maailma.nykyglad, 2);
  EXPECT_TRUE(kaytossa(nopeusnappi));
  EXPECT_TRUE(kaytossa(kestonappi));

  // Training the last point closes the choice at once.
  hkuvaa(peli, 1);
  // One point below the maximum: a single training reaches it and the choice is disabled in the
  // same press, without a portrait switch.
  borin().voima = static_cast<int16_t>(maksimi(borin(), ominaisuus_voima) - 1);
  kouluta(voimanappi);
  EXPECT_EQ(borin().voima, maksimi(borin(), ominaisuus_voima));
  EXPECT_FALSE(kaytossa(voimanappi));
}

// The price is ten per point of the current value: 12 asks 120, and after that training 13 asks
// 130; both are paid and voima ends at 14.
TEST_F(Koulu, HintaKasvaaArvonMukana) {
  borin().voima = 12;
  kouluta(voimanappi);
  kouluta(voimanappi);
  const auto kysymykset = esitys.tekstitLajia(Laji::Kysymys);
  ASSERT_EQ(kysymykset.size(), 2U);
  EXPECT_EQ(kysymykset[0],
            "Gladiaattorin nimeltä Borin ominaisuuden Voima kouluttaminen tulisi maksamaan 120 kr.\n\n"
            "Ryhdytkö koulutukseen?");
  EXPECT_EQ(kysymykset[1],
            "Gladiaattorin nimeltä Borin ominaisuuden Voima kouluttaminen tulisi maksamaan 130 kr.\n\n"
            "Ryhdytkö koulutukseen?");
  EXPECT_EQ(borin().voima, 14);
  // 1500 is the team's starting money in the fixture.
  EXPECT_EQ(omat().rahat, 1500 - 120 - 130);
  EXPECT_EQ(peli.naytto.teksti, "Borin käy läpi ankaran koulutuksen ja tulokset näkyvät nopeasti!");
}

// Training endurance also heals: kesto_nyt becomes the new kesto (14 + 1 = 15), not 3 + 1, the
// sheet's field 20 shows "15/15", and the price comes from the old value 14.
TEST_F(Koulu, HaavoittunutKestoNakyyLomakkeella) {
  borin().kesto = 14;
  borin().kesto_nyt = 3;
  kouluta(kestonappi);
  EXPECT_EQ(borin().kesto_nyt, 15);
  EXPECT_EQ(c(20).teksti, "15/15");
  EXPECT_EQ(omat().rahat, 1500 - 140);
}

TEST_F(Koulu, TasanRiittavatRahatLoppuvat) {
  borin().voima = 12;
  // Money exactly equal to the price is enough, leaving zero.
  omat().rahat = 120;
  kouluta(voimanappi);
  EXPECT_EQ(borin().voima, 13);
  EXPECT_EQ(omat().rahat, 0);
}

TEST_F(Koulu, KieltaytyminenEiMuutaMitaan) {
  struct Tapaus {
    const char* nimi;
    void (*valmistele)(Gladiaattori&, Joukkue&, int16_t maksimivoima);
    bool vastaus;
    Laji laji;
    std::string teksti;
  };
  // Each case makes Borin refuse in a different way; all of them give exactly one event and leave
  // the team unchanged.
  const Tapaus tapaukset[] = {
      {"sankari", [](Gladiaattori& g, Joukkue&, int16_t) { g.sankari = 1; }, true, Laji::Viesti,
       "Borin on legendaarinen sankari eikä tarvitse koulutusta."},
      {"loukkaantunut", [](Gladiaattori& g, Joukkue&, int16_t) { g.loukkaantunut = 2; }, true, Laji::Viesti,
       "Borin on loukkaantunut eika voi osallistua koulutukseen."},
      {"rodun maksimissa", [](Gladiaattori& g, Joukkue&, int16_t m) { g.voima = m; }, true, Laji::Viesti,
       "Gladiaattorin nimeltä Borin ominaisuus Voima on jo rodun maksimitasolla."},
      {"rahat eivät riitä", [](Gladiaattori&, Joukkue& j, int16_t) { j.rahat = 99; }, true, Laji::Viesti,
       "Gladiaattorin nimeltä Borin ominaisuuden Voima kouluttaminen tulisi maksamaan 100 kr.\n\nRahat eivät riitä."},
      {"vastaus ei", [](Gladiaattori&, Joukkue&, int16_t) {}, false, Laji::Kysymys,
       "Gladiaattorin nimeltä Borin ominaisuuden Voima kouluttaminen tulisi maksamaan 100 kr.\n\n"
       "Ryhdytkö koulutukseen?"},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    // Each case restarts from a fresh dwarf with 1500 so nothing from an earlier case carries
    // over.
    borin() = tavallinen("Borin", rotunro::kaapio);
    borin().kesto_nyt = 5;
    omat().rahat = 1500;
    // The voima maximum is passed in because the case lambdas capture nothing.
    t.valmistele(borin(), omat(), maksimi(borin(), ominaisuus_voima));
    // A disabled button is pressed anyway to reach the message.
    hkuvaa(peli, 1);
    // Events, queued answers and the info text are cleared so only this press is measured.
    esitys.tapahtumat.clear();
    esitys.kyllaEi.clear();
    peli.naytto.teksti.clear();
    const Joukkue ennen = omat();
    kouluta(voimanappi, t.vastaus);
    // The whole Joukkue is compared, gladiators included, so neither money nor any stat may
    // change.
    EXPECT_EQ(omat(), ennen);
    ASSERT_EQ(esitys.tapahtumat.size(), 1U);
    EXPECT_EQ(esitys.tapahtumat[0].laji, t.laji);
    EXPECT_EQ(esitys.tapahtumat[0].teksti, t.teksti);
    // Cases answered yes never reach the question, so the text stays empty; only the refused
    // question writes it.
    EXPECT_EQ(peli.naytto.teksti, t.vastaus ? "" : "Borin saa luvan tyytyä nykyisiin ominaisuuksinsa.");
  }
}

// The training step itself, as the computer managers use it.
class Koulutusaskel : public Lomakekehys {
 protected:
  // The computer team's first gladiator is used directly, without the sheet or the school panel.
  Gladiaattori& g() { return glad(kone, 1); }
  void kouluta(int ominaisuus) { koulutusaskel(peli.maailma, kone, 1, ominaisuus); }
};

TEST_F(Koulutusaskel, KestonKoulutusParantaaHaavat) {
  g().kesto = 14;
  g().kesto_nyt = 3;
  kouluta(ominaisuus_kesto);
  // Training endurance from 14 sets both kesto and kesto_nyt to 15.
  EXPECT_EQ(g().kesto, 15);
  EXPECT_EQ(g().kesto_nyt, 15);

  // Training voima (10 to 11) also refills kesto_nyt from -2 to kesto, so a training step of
  // another stat heals as well.
  g().kesto_nyt = -2;
  kouluta(ominaisuus_voima);
  EXPECT_EQ(g().voima, 11);
  EXPECT_EQ(g().kesto_nyt, 15);
}

TEST_F(Koulutusaskel, NopeusTeravoittaaKaikkiAsetaidotKattoon) {
  for (std::size_t rivi = 1; rivi <= 2; ++rivi) {
    for (std::size_t luokka = 0; luokka < 8; ++luokka) {
      // Rows 1 and 2 are filled with 85 to 92.
      g().kyky[rivi][luokka] = static_cast<int16_t>(85 + luokka);  // 85..92: a few at or above the cap
    }
  }
  const Gladiaattori ennen = g();
  kouluta(ominaisuus_nopeus);
  EXPECT_EQ(g().nopeus, 11);
  for (std::size_t rivi = 1; rivi <= 2; ++rivi) {
    for (std::size_t luokka = 0; luokka < 8; ++luokka) {
      SCOPED_TRACE(testing::Message() << "kyky(" << rivi << ", " << luokka << ")");
      const int vanha = ennen.kyky[rivi][luokka];
      // Speed training adds one to each weapon skill in rows 1 and 2 below 90 (89 becomes 90) and
      // leaves 90 to 92 unchanged.
      EXPECT_EQ(g().kyky[rivi][luokka], vanha < 90 ? vanha + 1 : vanha);
    }
  }
  EXPECT_EQ(g().loitsunvastustus, ennen.loitsunvastustus);
}

TEST_F(Koulutusaskel, ManaTeravoittaaLoitsutJaVastustuksen) {
  g().mana_nyt = 2;
  g().loitsut[1] = {0, 7, 40};
  // Slot 2 holds spell number 0, so it counts as empty.
  g().loitsut[2] = {0, 0, 33};  // an empty slot keeps its leftover skill
  g().loitsut[3] = {0, 12, 90};
  g().loitsunvastustus = 89;
  kouluta(ominaisuus_mana);
  EXPECT_EQ(g().mana, 11);
  EXPECT_EQ(g().mana_nyt, 11);
  // Mana training raises mana and refills mana_nyt to 11, adds one to each occupied slot's skill,
  // and keeps slot 3 at 90 and the empty slot at 33.
  EXPECT_EQ(g().loitsut[1][2], 41);
  EXPECT_EQ(g().loitsut[2][2], 33);
  EXPECT_EQ(g().loitsut[3][2], 90);
  // Resistance goes from 89 to 90 and stays at 90 on the next training.
  EXPECT_EQ(g().loitsunvastustus, 90);
  kouluta(ominaisuus_mana);
  EXPECT_EQ(g().loitsunvastustus, 90);
}

TEST_F(Koulutusaskel, IlmanLoitsujaManaNostaaVainManaaJaVastustusta) {
  g().mana_nyt = 4;
  g().loitsunvastustus = 20;
  Gladiaattori odotettu = g();
  odotettu.mana = odotettu.mana_nyt = 11;
  odotettu.loitsunvastustus = 21;
  const int32_t rahat = peli.maailma.joukkueet[kone].rahat;
  kouluta(ominaisuus_mana);
  EXPECT_EQ(g(), odotettu);
  // koulutusaskel itself takes no money.
  EXPECT_EQ(peli.maailma.joukkueet[kone].rahat, rahat);  // the caller pays
}

TEST_F(Koulutusaskel, HintaJaRodunMaksimi) {
  g().voima = 12;
  // Ten times the value: 12 gives 120.
  EXPECT_EQ(koulutuksenHinta(g(), ominaisuus_voima), 120);
  const int16_t maksimi = rodunMaksimi(peli.luettelot, g().rotu, ominaisuus_kesto);
  g().kesto = static_cast<int16_t>(maksimi - 1);
  // alleRodunMaksimin is true only while the value is strictly below the race maximum.
  EXPECT_TRUE(alleRodunMaksimin(peli.luettelot, g(), ominaisuus_kesto));
  g().kesto = maksimi;
  EXPECT_FALSE(alleRodunMaksimin(peli.luettelot, g(), ominaisuus_kesto));
}

}  // namespace
}  // namespace ulvera
