// SPDX-License-Identifier: GPL-3.0-or-later
// The computer managers' bids: whom they choose, what they pay, and whole auctions
// of a new game's league that must keep every team within the league's rules.

#include "economy/huutokauppa_tietokone.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "kulku/uusi_peli.h"
#include "huutokauppakehys.h"
#include "races/uusi_gladiaattori.h"

namespace ulvera {
namespace {

constexpr int16_t kone = 8;  // rank 9: division 3, budget 714

class Tietokoneenvalinta : public Huutokauppakehys {
 protected:
  Tietokoneenvalinta() { joukkue(kone).rahat = 3000; }
  int16_t valinta() { return tietokoneenValinta(peli.maailma, kone); }
};

TEST_F(Tietokoneenvalinta, UusiJoukkueHakeeEnsinVoimatyyppia) {
  const int16_t nopea = lisaaVarvattava(tyypin(nopeustyyppi, "Vikkelä", rotunro::goblin, 90));
  lisaaVarvattava(tyypin(manatyyppi, "Viisas", rotunro::velho, 80));
  const int16_t vahva = lisaaVarvattava(tyypin(voimatyyppi, "Vahva", rotunro::peikko, 10));
  EXPECT_EQ(valinta(), vahva);  // no gladiators
  lisaaGladiaattori(kone, tyypin(manatyyppi, "Merlin", rotunro::druidi, 10));
  EXPECT_EQ(valinta(), vahva);  // one, whatever his type
  lisaaGladiaattori(kone, tyypin(voimatyyppi, "Conan", rotunro::barbaari, 10));
  lisaaGladiaattori(kone, tyypin(voimatyyppi, "Hagar", rotunro::gnolli, 10));
  EXPECT_EQ(valinta(), nopea);  // two of three strength fighters: now a speed fighter
}

TEST_F(Tietokoneenvalinta, SankariKelpaaTyypistaRiippumatta) {
  lisaaVarvattava(tyypin(voimatyyppi, "Vahva", rotunro::peikko, 90));
  Gladiaattori sankari = tyypin(manatyyppi, "Merlin", rotunro::druidi, 0);
  sankari.sankari = 3;
  const int16_t s = lisaaVarvattava(sankari);
  EXPECT_EQ(valinta(), s);
}

TEST_F(Tietokoneenvalinta, EiKahtaSamaaRotua) {
  const int16_t kaapio = lisaaVarvattava(tyypin(voimatyyppi, "Borin", rotunro::kaapio, 90));
  const int16_t peikko = lisaaVarvattava(tyypin(voimatyyppi, "Grak", rotunro::peikko, 50));
  const int16_t toinenPeikko = lisaaVarvattava(tyypin(voimatyyppi, "Grok", rotunro::peikko, 70));
  EXPECT_EQ(valinta(), kaapio);
  lisaaGladiaattori(kone, tyypin(voimatyyppi, "Gimli", rotunro::kaapio, 10));
  EXPECT_EQ(valinta(), toinenPeikko);
  varaa(peikko, kone, 250);  // holding one troll rules out the other, and itself
  EXPECT_EQ(valinta(), 0);
}

TEST_F(Tietokoneenvalinta, PisteetJaBudjetti) {
  struct Tapaus {
    const char* nimi;
    int32_t rahat;
    int16_t tarjous1;  // another team's bid on recruit 1, who asks 250 (salary 50)
    bool toinen;       // recruit 2 in the pool: no bid, asks 150, scores his salary 30
    int16_t odotettu;
  };
  const Tapaus tapaukset[] = {
      {"ei tarjousta: palkka 50", 3000, ei_tarjousta, true, 1},
      {"tarjous vaatimuksen verran", 3000, 250, true, 1},
      {"250 / 10 = 25 < 30", 3000, 260, true, 2},
      {"250 / 5 = 50", 3000, 255, true, 1},
      {"250 / 8 = 31", 3000, 258, true, 1},
      {"250 / 9 = 27", 3000, 259, true, 2},
      {"budjetin 714 rajalla", 3000, 714, false, 1},
      {"yli budjetin", 3000, 715, false, 0},
      {"rahojen rajalla", 300, 300, false, 1},
      {"yli rahojen", 300, 301, false, 0},
  };
  for (const auto& t : tapaukset) {
    Huutokauppaliiga k;
    k.joukkue(kone).rahat = t.rahat;
    k.lisaaVarvattava(tyypin(voimatyyppi, "Eka", rotunro::peikko, 50));
    if (t.toinen) k.lisaaVarvattava(tyypin(voimatyyppi, "Toka", rotunro::orkki, 30));
    if (t.tarjous1 != ei_tarjousta) k.varaa(1, 2, t.tarjous1);
    EXPECT_EQ(tietokoneenValinta(k.peli.maailma, kone), t.odotettu) << t.nimi;
  }
}

TEST_F(Tietokoneenvalinta, TasapisteissaAiempiJaRajoitukset) {
  lisaaVarvattava(tyypin(voimatyyppi, "Eka", rotunro::peikko, 40));
  lisaaVarvattava(tyypin(voimatyyppi, "Toka", rotunro::orkki, 40));
  EXPECT_EQ(valinta(), 1);
  joukkue(kone).rahat = 0;
  EXPECT_EQ(valinta(), 0);
  joukkue(kone).rahat = 3000;
  joukkue(kone).tyyppiosuudet = {0, 50, 0, 0};  // strength fighters only, however many
  for (int16_t r = 10; r <= 17; ++r) lisaaGladiaattori(kone, tyypin(voimatyyppi, "Apuri", r, 10));
  EXPECT_EQ(valinta(), 1);
  joukkue(kone).varatut = 1;  // 8 + 1
  EXPECT_EQ(valinta(), 0);
}

// Only a bid already made is held against the budget: a recruit nobody has bid on
// costs what he asks, even when the team cannot pay it. A hero is bid ten more.
TEST_F(Tietokoneenvalinta, TarjousVoiViedaRahatMiinukselle) {
  ihminen(1, "Sudet");
  joukkue(4).rahat = 200;  // rank 13, division 4: budget 357
  lisaaGladiaattori(4, tyypin(voimatyyppi, "Conan", rotunro::barbaari, 20));  // so not the hero
  joukkue(kone).rahat = 0;
  lisaaVarvattava(tyypin(voimatyyppi, "Kallis", rotunro::peikko, 100));  // asks 500
  Gladiaattori sankari = tyypin(voimatyyppi, "Herakles", rotunro::barbaari, 30);
  sankari.sankari = 1;
  lisaaVarvattava(sankari);
  joukkue(5).rahat = 100;  // rank 12: takes the hero first (score 1030)
  aloita();
  EXPECT_EQ(tarjoaja(varvattava(2)), 5);
  EXPECT_EQ(tarjous(varvattava(2)), 160);
  EXPECT_EQ(joukkue(5).rahat, -60);
  EXPECT_EQ(tarjoaja(varvattava(1)), 4);
  EXPECT_EQ(joukkue(4).rahat, -300);
}

// Whole first-month auctions of new games: every recruit a computer team takes
// keeps it within nine gladiators and one of each race, and every krona is
// accounted for.
TEST(Huutokauppa, UusienPelienHuutokaupatPysyvatSaannoissa) {
  const Luettelot& luettelot = testiluettelot();
  for (uint32_t siemen = 1; siemen <= 40; ++siemen) {
    SCOPED_TRACE(siemen);
    SkriptattuEsitys esitys;
    esitys.tekstit = {"1", "Karhut"};
    esitys.kyllaEi = {true};
    Peli peli{luettelot, esitys, siemen};
    ASSERT_TRUE(aloitaUusiPeli(peli));
    Maailma& m = peli.maailma;
    m.kuukausi = static_cast<int16_t>(siemen % 2 == 0 ? 1 : 2);  // heroes come in January
    uusiVarvayspooli(peli);
    const Maailma ennen = m;
    aloitaHuutokauppa(peli);
    ASSERT_EQ(m.nykyjoukkue, 1);
    pelaaLoputTarjousvuorot(peli);
    ASSERT_EQ(m.varvays, 0);

    for (int16_t t = 1; t <= joukkueita; ++t) {
      const Joukkue& j = m.joukkueet[t];
      const Joukkue& alussa = ennen.joukkueet[t];
      EXPECT_LE(j.lkm, maksimijoukkue) << t;
      EXPECT_EQ(j.varatut, 0) << t;
      std::set<int16_t> rodut;
      for (int16_t g = 1; g <= j.lkm; ++g) EXPECT_TRUE(rodut.insert(j.gladiaattorit[g].rotu).second) << t;
      int32_t maksettu = 0;
      for (int16_t g = static_cast<int16_t>(alussa.lkm + 1); g <= j.lkm; ++g) {
        maksettu += tarjous(j.gladiaattorit[g]);
        EXPECT_EQ(tarjoaja(j.gladiaattorit[g]), t);
      }
      // A hero brings his own spells and equipment.
      int32_t varusteisiin = hankinnatListahinnoin(luettelot, j) - hankinnatListahinnoin(luettelot, alussa);
      for (int16_t i = 1; i <= m.varvattavia; ++i) {
        if (tarjoaja(m.varvattavat[i]) == t)
          varusteisiin -= hankinnatListahinnoin(luettelot, m.varvattavat[i]);
      }
      EXPECT_EQ(j.rahat + varusteisiin, alussa.rahat - maksettu) << t;
    }
    // Every recruit with a bid has joined its team, and the player gave up his turns.
    int16_t liittyneita = 0;
    for (int16_t t = 1; t <= joukkueita; ++t) {
      liittyneita = static_cast<int16_t>(liittyneita + m.joukkueet[t].lkm - ennen.joukkueet[t].lkm);
    }
    int16_t tarjottuja = 0;
    for (int16_t i = 1; i <= m.varvattavia; ++i) {
      if (tarjoaja(m.varvattavat[i]) != ei_tarjousta) ++tarjottuja;
    }
    EXPECT_EQ(liittyneita, tarjottuja);
    EXPECT_GT(tarjottuja, 0);
    EXPECT_EQ(m.joukkueet[1].lkm, ennen.joukkueet[1].lkm);
  }
}

}  // namespace
}  // namespace ulvera
