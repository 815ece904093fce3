// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sarjasivut.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calendar/cup.h"
#include "calendar/sarjataulukko.h"
#include "liigakehys.h"

namespace ulvera {
namespace {

// n spaces, used to pad the expected page columns.
std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Division d holds teams 4(4-d)+1..4(4-d)+4 on places 4..1: division 1 reads
// 16, 15, 14, 13 from place 1 down.
class Sarjasivut : public Liigakehys {
 protected:
  void SetUp() override { rakenna(1, 1); }

  // Expects exactly one event, and that it is a page. Returning empty when there are no events
  // keeps back() from being called on an empty list.
  SkriptattuEsitys::Tapahtuma ainoaSivu() const {
    EXPECT_EQ(esitys.tapahtumat.size(), 1U);
    if (esitys.tapahtumat.empty()) return {};
    EXPECT_EQ(esitys.tapahtumat.back().laji, SkriptattuEsitys::Laji::Sivu);
    return esitys.tapahtumat.back();
  }
  // Sets the wins of places 1..4 of a division through sarjapaikat.
  void voitot(int16_t divisioona, std::array<int16_t, 4> paikoittain) {
    for (int16_t p = 1; p <= 4; ++p) joukkue(peli.maailma.sarjapaikat[p][divisioona]).sarjavoitot = paikoittain[p - 1];
  }
  // Reads ranks 1..4 of a division from sarjataulukko[rank][division].
  std::array<int16_t, 4> taulukko(int16_t divisioona) {
    const auto& s = peli.maailma.sarjataulukko;
    return {s[1][divisioona], s[2][divisioona], s[3][divisioona], s[4][divisioona]};
  }
};

// Teams sort by wins, most first, and a tie goes to the team on the lower place number. For
// example, wins {1, 3, 3, 0} put 15 before 14, as both have 3, then 16 and 13.
TEST_F(Sarjasivut, TaulukkoVoittojenMukaanJaTasapeliAlemmalleSijalle) {
  struct Tapaus {
    std::array<int16_t, 4> voitot;  // places 1..4 of division 1: teams 16, 15, 14, 13
    std::array<int16_t, 4> jarjestys;
  };
  const Tapaus tapaukset[] = {
      {{0, 0, 0, 0}, {16, 15, 14, 13}},
      {{2, 2, 2, 2}, {16, 15, 14, 13}},
      {{0, 0, 0, 5}, {13, 16, 15, 14}},
      {{1, 3, 3, 0}, {15, 14, 16, 13}},
      {{0, 4, 1, 4}, {15, 13, 14, 16}},
      {{6, 0, 0, 6}, {16, 13, 15, 14}},
  };
  for (const Tapaus& t : tapaukset) {
    voitot(1, t.voitot);
    jarjestaTaulukot(peli.maailma);
    EXPECT_EQ(taulukko(1), t.jarjestys) << t.voitot[0] << t.voitot[1] << t.voitot[2] << t.voitot[3];
    // Places 1..4 of division 4 are teams 4..1, and with no wins they keep that order.
    EXPECT_EQ(taulukko(4), (std::array<int16_t, 4>{4, 3, 2, 1})) << "a division without wins keeps its places";
  }
}

TEST_F(Sarjasivut, KierroksenTuloksetKokonaisuudessaan) {
  Maailma& m = peli.maailma;
  m.sarja_voittaja[1][1] = 1;
  m.sarja_voittaja[2][1] = 2;
  m.sarja_voittaja[1][2] = 1;  // stale from last month: nobody won this one
  // Both teams of division 2 match 1 have result 2, so the page shows 0 - 0 despite the stale side
  // 1.
  joukkue(12).sarjatulos[1] = 2;
  joukkue(9).sarjatulos[1] = 2;
  m.sarja_voittaja[2][2] = 1;
  m.sarja_voittaja[1][3] = 2;
  m.sarja_voittaja[2][3] = 2;
  m.sarja_voittaja[1][4] = 1;
  m.sarja_voittaja[2][4] = 1;

  naytaKierroksenTulokset(peli);

  // Each match row is 20 spaces, the first team padded to 19, "-   ", the second team padded to
  // 20, then the score. The score reads 1 - 0 when side 1 won.
  const auto ottelu = [](const std::string& a, const std::string& b, const std::string& tulos) {
    return "\n" + B(20) + a + B(19 - static_cast<int>(a.size())) + "-   " + b + B(20 - static_cast<int>(b.size())) +
           tulos;
  };
  const auto otsake = [](int d) { return "\n" + B(20) + std::to_string(d) + ". DIVISIOONA   " + B(10) + "\n"; };
  const std::string odotettu =
      otsake(1) + ottelu("Joukkue 16", "Joukkue 13", "1 - 0") + ottelu("Joukkue 15", "Joukkue 14", "0 - 1") + "\n\n" +
      otsake(2) + ottelu("Joukkue 12", "Joukkue 9", "0 - 0") + ottelu("Joukkue 11", "Joukkue 10", "1 - 0") + "\n\n" +
      otsake(3) + ottelu("Joukkue 8", "Joukkue 5", "0 - 1") + ottelu("Joukkue 7", "Joukkue 6", "0 - 1") + "\n\n" +
      otsake(4) + ottelu("Joukkue 4", "Joukkue 1", "1 - 0") + ottelu("Joukkue 3", "Joukkue 2", "1 - 0") + "\n\n";
  const auto sivu = ainoaSivu();
  EXPECT_EQ(sivu.otsikko, " 1. SARJAKIERROKSEN TULOKSET");
  EXPECT_EQ(sivu.teksti, odotettu);
}

TEST_F(Sarjasivut, JalkipuoliskonKierrosNumeroOtsikossa) {
  peli.maailma.kuukausi = 8;  // August: the fifth league round
  naytaKierroksenTulokset(peli);
  EXPECT_EQ(ainoaSivu().otsikko, " 5. SARJAKIERROKSEN TULOKSET");
}

TEST_F(Sarjasivut, SarjataulukotKokonaisuudessaan) {
  voitot(1, {1, 3, 3, 0});
  voitot(3, {0, 0, 2, 0});
  voitot(4, {0, 0, 0, 12});

  naytaSarjataulukot(peli);

  // Each table row is 35 spaces, the name padded to 18, then the wins. In division 3, team 6 with
  // 2 wins leads, and the others follow in place order 8, 7, 5.
  const auto rivi = [](const std::string& nimi, const std::string& voitot) {
    return "\n" + B(35) + nimi + B(18 - static_cast<int>(nimi.size())) + voitot;
  };
  const std::string odotettu =
      "\n" +
      B(35) + "-- 1. DIVISIOONA --" + rivi("Joukkue 15", "3") + rivi("Joukkue 14", "3") + rivi("Joukkue 16", "1") +
      rivi("Joukkue 13", "0") + "\n\n" +
      B(35) + "-- 2. DIVISIOONA --" + rivi("Joukkue 12", "0") + rivi("Joukkue 11", "0") + rivi("Joukkue 10", "0") +
      rivi("Joukkue 9", "0") + "\n\n" +
      B(35) + "-- 3. DIVISIOONA --" + rivi("Joukkue 6", "2") + rivi("Joukkue 8", "0") + rivi("Joukkue 7", "0") +
      rivi("Joukkue 5", "0") + "\n\n" +
      B(35) + "-- 4. DIVISIOONA --" + rivi("Joukkue 1", "12") + rivi("Joukkue 4", "0") + rivi("Joukkue 3", "0") +
      rivi("Joukkue 2", "0") + "\n\n";
  const auto sivu = ainoaSivu();
  EXPECT_EQ(sivu.otsikko, "VUODEN 900 SARJATAULUKOT");
  EXPECT_EQ(sivu.teksti, odotettu);
}

class Otteluohjelmasivu : public Sarjasivut {
 protected:
  // May of year 900: three league rounds and the first cup round played. Team 1
  // (place 4 of division 4) lost to team 9 in match 3 of the cup; team 12 won
  // match 4, so the second round's match 2 is known.
  void SetUp() override {
    Sarjasivut::SetUp();
    Maailma& m = peli.maailma;
    m.kuukausi = 5;
    m.cupkaavio = {};
    const std::array<int16_t, 16> arvonta = {2, 3, 4, 5, 9, 1, 12, 6, 7, 8, 10, 11, 13, 14, 15, 16};
    // Consecutive draw entries form round 1 matches: 2 v 3, 4 v 5, 9 v 1, 12 v 6.
    for (int16_t i = 0; i < 16; ++i) m.cupkaavio[i % 2 + 1][i / 2 + 1][1] = arvonta[i];
    joukkue(1).cup[1][3] = 2;
    joukkue(9).cup[1][3] = 1;
    joukkue(12).cup[1][3] = 1;
    joukkue(6).cup[1][3] = 2;
    etene(peli, 1, 9, 3);
    etene(peli, 1, 12, 4);
    // League rounds 1..3 are a win, a loss and a win; rounds 4..6 are still to come.
    joukkue(1).sarjatulos = {0, 1, 2, 1, 0, 0, 0};
  }
};

TEST_F(Otteluohjelmasivu, PudonneenJoukkueenVuosiKokonaisuudessaan) {
  peli.maailma.nykyjoukkue = 1;
  naytaOtteluohjelma(peli);

  // Month names are padded with merkkeja rather than size(), because names such as Kesäkuu hold ä.
  const auto kk = [](const std::string& kuukausi, const std::string& loput) {
    return "   " + kuukausi + B(20 - merkkeja(kuukausi)) + loput + "\n";
  };
  const std::string sarja = "Sarjaottelu" + B(9);
  const std::string cup = "CUP-ottelu" + B(10);
  const auto vastus = [](const std::string& nimi) { return nimi + B(20 - static_cast<int>(nimi.size())); };
  // Team 1 at place 4 meets places 1, 2 and 3 in rounds 1..3: teams 4, 3 and 2. The rounds repeat
  // after the half. The current month carries the arrow, and November and December are the winter
  // break.
  const std::string odotettu =
      "\n   KUUKAUSI" + B(12) + "OTTELUTYYPPI" + B(8) + "VASTUSTAJA" + B(10) + "TULOS\n\n" +
      kk("Tammikuu", sarja + vastus("Joukkue 4") + "Voitto") +
      kk("Helmikuu", sarja + vastus("Joukkue 3") + "Tappio") +
      kk("Maaliskuu", cup + vastus("Joukkue 9") + "Tappio") +
      kk("Huhtikuu", sarja + vastus("Joukkue 2") + "Voitto") +
      kk("Toukokuu -------->", cup + "Ollaan tiputtu CUP:ista!") +
      kk("Kesäkuu", sarja + vastus("Joukkue 4") + "Edessä päin") +
      kk("Heinäkuu", cup + "Ollaan tiputtu CUP:ista!") +
      kk("Elokuu", sarja + vastus("Joukkue 3") + "Edessä päin") +
      kk("Syyskuu", cup + "Ollaan tiputtu CUP:ista!") +
      kk("Lokakuu", sarja + vastus("Joukkue 2") + "Edessä päin") +
      kk("Marraskuu", "TALVITAUKO") +
      kk("Joulukuu", "TALVITAUKO");
  const auto sivu = ainoaSivu();
  EXPECT_EQ(sivu.otsikko, "VUODEN 900 OTTELUOHJELMA");
  EXPECT_EQ(sivu.teksti, odotettu);
}

TEST_F(Otteluohjelmasivu, CupissaJatkavanTulevatKierroksetOdottavat) {
  peli.maailma.nykyjoukkue = 9;  // team 9 is place 4 of division 2
  naytaOtteluohjelma(peli);
  const std::string teksti = ainoaSivu().teksti;
  const std::string cup = "CUP-ottelu" + B(10);
  // Team 9 won its round 1 match against team 1. In May it meets team 12, which won match 4, and
  // the July row leaves the opponent column blank.
  EXPECT_NE(teksti.find("   Maaliskuu" + B(11) + cup + "Joukkue 1" + B(11) + "Voitto\n"), std::string::npos);
  EXPECT_NE(teksti.find("   Toukokuu -------->  " + cup + "Joukkue 12" + B(10) + "Edessä päin\n"), std::string::npos);
  EXPECT_NE(teksti.find("   Heinäkuu" + B(12) + cup + B(20) + "Edessä päin\n"), std::string::npos)
      << "the semi-final opponent is not known yet";
  EXPECT_EQ(teksti.find("Ollaan tiputtu"), std::string::npos);
}

}  // namespace
}  // namespace ulvera
