// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/vuoden_loppu.h"

#include <set>

#include "calendar/kuukausi.h"
#include "calendar/talous.h"
#include "liigakehys.h"

namespace ulvera {
namespace {

// Without wins the final ranks are the places of the fixture: team 4 tops
// division 4 and team 13 is last of division 1.
class VuodenLoppu : public Liigakehys {
 protected:
  // December with one human team, so vuodenLoppu runs from the end of the year.
  void SetUp() override {
    rakenna(1, 12);
    joukkue(2).gladiaattorit[1].vuoden_kaadot = 3;  // the year's best killer, a computer team's
  }

  // Returns every message that contains the fragment, in the order shown.
  std::vector<std::string> viestitJoissa(const std::string& pala) const {
    std::vector<std::string> osumat;
    for (const auto& v : viestit()) {
      if (v.find(pala) != std::string::npos) osumat.push_back(v);
    }
    return osumat;
  }
};

TEST_F(VuodenLoppu, NousutJaPudotuksetKaikillaRajoilla) {
  vuodenLoppu(peli);
  struct Tapaus {
    int16_t joukkue, divisioona, sija;
    float moraali;
  };
  // Team 13 drops from last of division 1 to first of division 2, and team 12 rises into division
  // 1's fourth place; promoted fighters gain 3 morale and relegated ones lose 3; team 1, last of
  // the lowest division, stays put but still loses 3; mid-table teams are unchanged.
  for (const Tapaus t : {Tapaus{13, 2, 1, -3}, Tapaus{12, 1, 4, 3}, Tapaus{9, 3, 1, -3}, Tapaus{8, 2, 4, 3},
                         Tapaus{5, 4, 1, -3}, Tapaus{4, 3, 4, 3}, Tapaus{1, 4, 4, -3}, Tapaus{16, 1, 1, 0},
                         Tapaus{14, 1, 3, 0}}) {
    EXPECT_EQ(joukkue(t.joukkue).divisioona, t.divisioona) << t.joukkue;
    EXPECT_EQ(joukkue(t.joukkue).sija, t.sija) << t.joukkue;
    EXPECT_EQ(joukkue(t.joukkue).gladiaattorit[1].moraali, t.moraali) << t.joukkue;
  }
  // The place table and the league table must agree, and their sixteen entries hold each team
  // once, with team 1 the lowest, so no slot is left at 0.
  std::set<int16_t> kaikki;
  for (int16_t d = 1; d <= 4; ++d) {
    for (int16_t k = 1; k <= 4; ++k) {
      const int16_t t = peli.maailma.sarjapaikat[k][d];
      kaikki.insert(t);
      EXPECT_EQ(joukkue(t).divisioona, d);
      EXPECT_EQ(joukkue(t).sija, k);
      EXPECT_EQ(peli.maailma.sarjataulukko[k][d], t);
    }
  }
  EXPECT_EQ(kaikki.size(), 16U);
  EXPECT_EQ(*kaikki.begin(), 1);
}

TEST_F(VuodenLoppu, JarjestysJaKaudenNollaus) {
  // Team 6 gets wins, results and a cup title so that the reset checks below have something to
  // clear.
  joukkue(6).sarjavoitot = 4;
  joukkue(6).sarjatulos = {0, 1, 1, 2, 1, 2, 1};
  joukkue(6).cupmestari = 1;
  joukkue(6).cup[2] = {0, 3, 1, 1};
  const int32_t rahat = joukkue(2).rahat;
  vuodenLoppu(peli);
  const auto v = viestit();
  ASSERT_GE(v.size(), 4U);
  EXPECT_EQ(v[0], "Vuoden 900 lopulliset sarjataulukot...");
  EXPECT_EQ(v[1], "Vuoden 900 lopulliset kaatolistat...");
  EXPECT_EQ(v[2],
            "Gladiaattorien Liiton sääntöjen mukaan vuoden vaihtuessa gladiaattorien palkat lasketaan uudelleen "
            "vastaamaan heidän ikäänsä ja osaamistaan.");
  const auto sivut = esitys.tekstitLajia(SkriptattuEsitys::Laji::Sivu);
  ASSERT_EQ(sivut.size(), 2U);
  // The event at index 3, after the first three messages, is the top-ten page.
  EXPECT_EQ(esitys.tapahtumat[3].otsikko, "VUODEN 900 KAADOT - TOP 10");
  // The year's best killer belongs to a computer team, so its team gets 500 without a message.
  EXPECT_EQ(joukkue(2).rahat, rahat + 500);  // computer killer: money only, no message
  EXPECT_EQ(joukkue(2).gladiaattorit[1].moraali, 0.0F);

  const Maailma& m = peli.maailma;
  EXPECT_EQ(m.vuosi, 901);
  EXPECT_EQ(m.kuukausi, 1);
  EXPECT_EQ(joukkue(6).sarjavoitot, 0);
  EXPECT_EQ(joukkue(6).sarjatulos, (std::array<int16_t, 7>{}));
  EXPECT_EQ(joukkue(6).cupmestari, 0);
  std::set<int16_t> cupissa;
  // The new draw places all sixteen teams in the first-position entries read here, and an entry
  // filled by last year's play is zeroed.
  for (int16_t o = 1; o <= 8; ++o) {
    for (int16_t s = 1; s <= 2; ++s) cupissa.insert(m.cupkaavio[s][o][1]);
  }
  EXPECT_EQ(cupissa.size(), 16U);
  EXPECT_EQ(m.cupkaavio[1][1][2], 0);
  for (int16_t t = 1; t <= joukkueita; ++t) {
    EXPECT_EQ(joukkue(t).gladiaattorit[1].vuoden_kaadot, 0);
    // The first fighter of every team ends the year at age 26.
    EXPECT_EQ(joukkue(t).gladiaattorit[1].ika, 26);
    EXPECT_EQ(joukkue(t).cup[2][3], 0);
  }
}

TEST_F(VuodenLoppu, IhmisenKaatajaPalkitaan) {
  joukkue(1).gladiaattorit[1].vuoden_kaadot = 9;
  joukkue(1).gladiaattorit[1].nimi.aseta("Murskaaja");
  vuodenLoppu(peli);
  EXPECT_EQ(viestitJoissa("Vuoden kovin").at(0),
            "Vuoden kovin kaataja on kaikkien pelkäämä Murskaaja.\nJohtoporras RIEMASTUU kuullessaan tästä ja antaa "
            "sinulle 500 kultarahan bonuksen.");
  EXPECT_EQ(joukkue(1).gladiaattorit[1].moraali, 7.0F);  // +15 stops at 10, then -3 for the last place
  EXPECT_EQ(joukkue(1).tyytyvaisyys, 75);
}

TEST_F(VuodenLoppu, IkaJaElakkeet) {
  Joukkue& j = joukkue(1);
  j.lkm = 4;
  // All four slots start as copies of slot 1, so only name, age, hero flag and one armour value
  // differ.
  for (int16_t s = 1; s <= 4; ++s) j.gladiaattorit[s] = j.gladiaattorit[1];
  const auto nimea = [&](int16_t s, const char* nimi, int16_t ika, int16_t sankari) {
    j.gladiaattorit[s].nimi.aseta(nimi);
    j.gladiaattorit[s].ika = ika;
    j.gladiaattorit[s].sankari = sankari;
  };
  nimea(1, "Sankari", 35, 2);
  nimea(2, "Vanha", 35, 0);
  nimea(3, "Jaksaa", 34, 0);
  nimea(4, "Nuori", 20, 0);
  j.gladiaattorit[2].panssari = 10;
  const int32_t rahat = j.rahat;
  vuodenLoppu(peli);
  // Both 35-year-olds retire, including the hero, and the survivors move down into slots 1 and 2;
  // the 34-year-old stays and turns 35.
  ASSERT_EQ(j.lkm, 2);
  EXPECT_EQ(j.gladiaattorit[1].nimi.trimmattu(), "Jaksaa");
  EXPECT_EQ(j.gladiaattorit[1].ika, 35);
  EXPECT_EQ(j.gladiaattorit[2].nimi.trimmattu(), "Nuori");
  // Only the plain fighter's equipment sells, for 3456; the hero's sale gives 0.
  EXPECT_EQ(j.rahat, rahat + 3456);
  const std::string rotu = testiluettelot().rodut[1].nimi.trimmattu();
  EXPECT_EQ(viestitJoissa("eläkeiän").at(0),
            "Legendaarinen sankari, " + rotu + " nimeltä Sankari joukkueesta Joukkue 1 on palvellut vuotensa "
            "gladiaattorina.\n\n" +
                rotu + " nimeltä Vanha joukkueesta Joukkue 1 on saavuttanut Gladiaattorien Liiton määräämän 35 vuoden "
                       "eläkeiän.");
  EXPECT_EQ(peli.naytto.teksti,
            "Sankarillisten ajatusten vallassa Sankari myy kaikki varusteensa (saat niistä 0 kultarahaa) ja kävelee "
            "kohti uusia, LEGENDAARISIA seikkailuja...\n\n"
            "Haikein mielin Vanha myy kaikki varusteensa (saat niistä 3456 kultarahaa) ja kävelee kohti uusia, "
            "uljaita seikkailuja...\n\n");
}

TEST_F(VuodenLoppu, SeitsemanElakettaKahdessaViestissa) {
  for (int16_t t = 5; t <= 11; ++t) joukkue(t).gladiaattorit[1].ika = 40;
  vuodenLoppu(peli);
  const auto v = viestitJoissa("eläkeiän");
  ASSERT_EQ(v.size(), 2U);
  const auto ilmoituksia = [](const std::string& s) {
    int n = 0;
    for (std::size_t i = s.find("eläkeiän"); i != std::string::npos; i = s.find("eläkeiän", i + 1)) ++n;
    return n;
  };
  // Seven retirements are split into a message of six and a message of one.
  EXPECT_EQ(ilmoituksia(v[0]), 6);
  EXPECT_EQ(ilmoituksia(v[1]), 1);
  // Team 11's name starts right after "joukkueesta ", which is 12 bytes long.
  EXPECT_EQ(v[1].find("Joukkue 11"), v[1].find("joukkueesta Joukkue 11") + 12);
  for (int16_t t = 5; t <= 11; ++t) EXPECT_EQ(joukkue(t).lkm, 0);
  EXPECT_EQ(peli.naytto.teksti.find("Haikein"), std::string::npos);  // computer teams say nothing
}

TEST_F(VuodenLoppu, JohtoportaanKommentit) {
  struct Tapaus {
    int16_t uusi, vanha, mestaruudet, ennen, jalkeen;
    const char* alku;
  };
  for (const Tapaus t : {
           // A relegation from division 1 costs 30 points (90 to 60), other relegations cost 15
           // with a floor of 1 (10 to 1), promotions add 15 with a cap of 100 (95 to 100), and
           // staying in the same division leaves the board unchanged.
           Tapaus{4, 4, 0, 70, 70, "Johtoporras painottaa, ettei joukkueen tule tyytyä MUTADIVARISSA"},
           Tapaus{3, 3, 0, 70, 70, "Johtoportaan mielestä joukkueesi olisi aika nousta"},
           Tapaus{2, 2, 0, 70, 70, "Johtoporras vääntää sinulle rautalangasta"},
           Tapaus{1, 1, 0, 70, 70, "Johtoporras odottaa malttamattomana MESTARUUDEN voittamista."},
           Tapaus{1, 1, 2, 70, 70, "Johtoporras toivoo joukkueesi voittavan MESTARUUKSIA jatkossakin."},
           Tapaus{2, 1, 0, 90, 60, "Johtoporras HIKEENTYY"},
           Tapaus{3, 2, 0, 70, 55, "Johtoporras antaa ymmärtää"},
           Tapaus{4, 3, 0, 10, 1, "Johtoporras ei usko korviaan"},
           Tapaus{1, 2, 0, 70, 85, "Johtoporras LOISTAA TYYTYVÄISYTTÄ"},
           Tapaus{2, 3, 0, 95, 100, "Johtoporras onnittelee joukkuetta ALASARJOISTA"},
           Tapaus{3, 4, 0, 70, 85, "Johtoporras ottaa helpottuneena vastaan"},
       }) {
    Joukkue& j = joukkue(1);
    j.divisioona = t.uusi;
    j.mestaruudet = t.mestaruudet;
    j.tyytyvaisyys = t.ennen;
    // rfind with position 0 returns 0 only when the comment begins with the expected text.
    EXPECT_EQ(johtoportaanKommentti(peli.maailma, 1, t.vanha).rfind(t.alku, 0), 0U) << t.uusi << t.vanha;
    EXPECT_EQ(j.tyytyvaisyys, t.jalkeen) << t.uusi << t.vanha;
  }
}

// Team 13, last of division 1, is human here: relegated, its board ends at 60.
TEST_F(VuodenLoppu, PudonneenIhmisjoukkueenJohtoporras) {
  joukkue(13).tietokone = 0;
  joukkue(13).tyytyvaisyys = 90;
  vuodenLoppu(peli);
  EXPECT_EQ(joukkue(13).tyytyvaisyys, 60);
  ASSERT_FALSE(esitys.tapahtumat.empty());
  const auto& kommentti = esitys.tapahtumat.back();
  EXPECT_EQ(kommentti.otsikko, "Joukkue 13");
  EXPECT_EQ(kommentti.teksti.rfind("Johtoporras HIKEENTYY", 0), 0U);
  // The city label shows the board's value after the year-end drop.
  EXPECT_EQ(peli.naytto.kaupunki.johtop_labeli, johtoporrasTeksti(int16_t{60}));
}

TEST_F(VuodenLoppu, TammikuunPooliinTuleeSankari) {
  // A month start from December rolls over into January of 901 and refills the recruit pool, whose
  // first entry is a hero.
  kuukaudenAlku(peli);
  EXPECT_EQ(peli.maailma.vuosi, 901);
  EXPECT_EQ(peli.maailma.kuukausi, 1);
  EXPECT_NE(peli.maailma.varvattavat[1].sankari, 0);
}

}  // namespace
}  // namespace ulvera
