// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/talous.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "economy/varusteet.h"
#include "liigakehys.h"
#include "../ui/nakyva.h"

namespace ulvera {
namespace {

// Builds a fighter with only the wage and the selected flag set, so each case below differs from
// the defaults in just those two fields.
Gladiaattori palkattu(int16_t palkka, int16_t valittu) {
  Gladiaattori g;
  g.palkka = palkka;
  g.valittu = valittu;
  return g;
}

// Selected fighters cost their full wage and the rest half, rounded down: in the second case 51 /
// 2 = 25, plus 7, gives 32; in the first 100 + 25 + 25 = 150; an empty roster costs 0.
TEST(Palkkamenot, ValitutTaysinMuutPuoliksiAlaspain) {
  struct Tapaus {
    std::vector<Gladiaattori> gladiaattorit;
    int32_t menot;
  };
  const Tapaus tapaukset[] = {
      {{palkattu(100, 1), palkattu(50, 0), palkattu(50, 0)}, 150},
      {{palkattu(51, 0), palkattu(7, 1)}, 32},
      {{}, 0},
  };
  for (const auto& tapaus : tapaukset) {
    Joukkue j;
    // The pre-increment fills slots from index 1 upward and leaves slot 0 unused, so `lkm` ends
    // equal to the number of fighters copied.
    for (const auto& g : tapaus.gladiaattorit) j.gladiaattorit[static_cast<std::size_t>(++j.lkm)] = g;
    EXPECT_EQ(palkkamenot(j), tapaus.menot);
  }
}

// League fixture plus helpers for the wage tests: a costly roster for team 1 and a filter over the
// recorded message events.
class Palkat : public Liigakehys {
 protected:
  // Team 1 pays 100 + 25 + 25 = 150 a month.
  void kallisJoukkue() {
    Joukkue& j = joukkue(1);
    j.lkm = 3;
    j.gladiaattorit[1].palkka = 100;
    j.gladiaattorit[1].valittu = 1;
    // Slots 2 and 3 start as copies of slot 1, so only their wage and selected flag differ from
    // the first fighter.
    j.gladiaattorit[2] = j.gladiaattorit[3] = j.gladiaattorit[1];
    j.gladiaattorit[2].palkka = j.gladiaattorit[3].palkka = 50;
    j.gladiaattorit[2].valittu = j.gladiaattorit[3].valittu = 0;
  }

  // Keeps the order in which the messages were shown and skips every event that is not a message
  // with exactly this title.
  std::vector<std::string> viestitOtsikolla(const std::string& otsikko) const {
    std::vector<std::string> tulos;
    for (const auto& t : esitys.tapahtumat) {
      if (t.laji == SkriptattuEsitys::Laji::Viesti && t.otsikko == otsikko) tulos.push_back(t.teksti);
    }
    return tulos;
  }
};

TEST_F(Palkat, IhminenMaksaaJaNakeeSumman) {
  // Two human teams in month 2; every team starts this fixture with 3000, and team 2 keeps the
  // fixture's default roster, whose bill is 20.
  rakenna(2, 2);
  kallisJoukkue();
  EXPECT_TRUE(maksaPalkat(peli));
  EXPECT_EQ(joukkue(1).rahat, 3000 - 150);
  EXPECT_EQ(joukkue(2).rahat, 3000 - 20);
  EXPECT_EQ(viestitOtsikolla("Joukkue 1"), std::vector<std::string>{"Gladiaattorien palkkoihin menee 150 kr."});
  EXPECT_EQ(viestitOtsikolla("Joukkue 2"), std::vector<std::string>{"Gladiaattorien palkkoihin menee 20 kr."});
  // Paying in full leaves the board at 70, while the same roster paid from 100 below costs one
  // point.
  EXPECT_EQ(joukkue(1).tyytyvaisyys, 70);
  // The loop over the teams leaves the current-team index on the last team rather than resetting
  // it.
  EXPECT_EQ(peli.maailma.nykyjoukkue, joukkueita);  // each team was current in turn
}

TEST_F(Palkat, JohtoporrasLainaaPuuttuvanJaPettyy) {
  rakenna(1, 2);
  kallisJoukkue();
  // With 100 against a bill of 150, the balance goes to 100 - 150 = -50, and the loan message
  // quotes the 50 missing.
  joukkue(1).rahat = 100;
  EXPECT_TRUE(maksaPalkat(peli));
  EXPECT_EQ(joukkue(1).rahat, -50);
  EXPECT_EQ(joukkue(1).tyytyvaisyys, 69);
  const std::string laina =
      "Rahat eivät riittäneet gladiaattorien palkkoihin!\n\n"
      "Johtoporras lainaa puuttuvat palkanmaksurahat (50 kr). Mutta jollet pysty maksamaan lainaa takaisin"
      " (eli saamaan rahavarasi vähintään nollaan kultarahaan) ennen seuraaviin taisteluihin osallistumista,"
      " niin valmentajan urasi loppuu siihen!\n\n"
      "Johtoporras muistuttaa, ettei mielellään lainaile rahojaan.";
  EXPECT_EQ(viestitOtsikolla("Joukkue 1"),
            (std::vector<std::string>{"Gladiaattorien palkkoihin menee 150 kr.", laina}));
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[2], "Rahat -50 kr");
  // The loan is a warning; the wage bill is plain news.
  const auto& tapahtumat = esitys.tapahtumat;
  // Checked before indexing back() and size() - 2, which need at least two events.
  ASSERT_GE(tapahtumat.size(), 2U);
  EXPECT_EQ(tapahtumat.back().kuvake, Viestikuvake::Huomio);
  EXPECT_EQ(tapahtumat[tapahtumat.size() - 2].kuvake, Viestikuvake::Ei);
}

TEST_F(Palkat, TietokoneSaaAvustuksenJaRahatRajataan) {
  rakenna(1, 2);
  struct Tapaus {
    // Team 16 lands in division 4 - 15 / 4 = 1 and team 2 in division 4 - 0 = 4; teams 9 and 5
    // fall in divisions 2 and 3.
    int16_t joukkue;  // division 4 - (t - 1) / 4
    int32_t rahat;
    int32_t jalkeen;
  };
  // The subsidy is 2000, 1000, 500 or 0 for divisions 1 to 4, added after the wage of 20; a
  // negative balance is kept as it is, and anything over the cap is cut back to it, as 19950 - 20
  // + 2000 = 21930 becomes 20000.
  const Tapaus tapaukset[] = {
      {16, 19950, 20000},       // 19950 - 20 + 2000 is over the cap
      {15, -500, -500 - 20 + 2000},
      {9, 3000, 3000 - 20 + 1000},
      {5, 3000, 3000 - 20 + 500},
      {2, 3000, 3000 - 20},     // division 4 gets nothing
      {14, 20000, 20000},
  };
  for (const auto& t : tapaukset) joukkue(t.joukkue).rahat = t.rahat;
  // One call pays every team, so all cases are set before it and read after it.
  EXPECT_TRUE(maksaPalkat(peli));
  for (const auto& t : tapaukset) EXPECT_EQ(joukkue(t.joukkue).rahat, t.jalkeen) << t.joukkue;
  for (int16_t t = 2; t <= joukkueita; ++t) EXPECT_LE(joukkue(t).rahat, tietokoneen_rahakatto);
  // Only one message appears, although fifteen computer teams paid wages and received subsidies.
  EXPECT_EQ(viestit().size(), 1U);  // only the human team is told
}

TEST_F(Palkat, CupistaPudonnutEiMaksaMuttaTietokoneSaaAvustuksen) {
  rakenna(2, 5);  // May: the second cup round, in which only teams 1 and 16 play
  Maailma& m = peli.maailma;
  // Cleared first, so these two entries are the only teams placed in the bracket and every other
  // team counts as out of the cup.
  m.cupkaavio = {};
  m.cupkaavio[1][1][2] = 1;
  m.cupkaavio[2][1][2] = 16;
  joukkue(2).tyytyvaisyys = 1;  // out of the cup, so not even at the board's mercy
  EXPECT_TRUE(maksaPalkat(peli));
  EXPECT_EQ(joukkue(1).rahat, 3000 - 20);
  // Team 2 is human but out of the cup, so it pays nothing and keeps 3000; its board of 1 leads to
  // no murder, and it stays human.
  EXPECT_EQ(joukkue(2).rahat, 3000);
  EXPECT_EQ(joukkue(2).tietokone, 0);
  EXPECT_EQ(joukkue(16).rahat, 3000 - 20 + 2000);
  // Team 15, a computer team out of the cup, still gets the division 1 subsidy without paying the
  // 20.
  EXPECT_EQ(joukkue(15).rahat, 3000 + 2000);
  EXPECT_EQ(viestit(), std::vector<std::string>{"Gladiaattorien palkkoihin menee 20 kr."});
}

TEST_F(Palkat, TalvitauonJalkeenEiMakseta) {
  for (int16_t kuukausi : {int16_t{11}, int16_t{12}}) {
    rakenna(1, kuukausi);
    EXPECT_TRUE(maksaPalkat(peli));
    for (int16_t t = 1; t <= joukkueita; ++t) EXPECT_EQ(joukkue(t).rahat, 3000);
  }
  // Neither month produced a single event, not even the wage message.
  EXPECT_TRUE(esitys.tapahtumat.empty());
}

// Each board level tries this many seeds; the exact face sets below are only reached if these
// seeds, between them, roll every face of the d20.
constexpr int kokeiltavia_siemenia = 120;

// The board of team 1 is at `tyytyvaisyys`; team 2 is another human player. Each
// seed's roll is read ahead from a copy of the dice.
TEST_F(Palkat, SalamurhaVainAlleKymmenenJaNopanMukaan) {
  // 9 lies just below 10, where the board no longer sends a killer.
  for (int16_t tyytyvaisyys : {int16_t{9}, int16_t{10}}) {
    std::set<int> murhaavatHeitot;
    std::set<int> sailyvatHeitot;
    for (uint32_t siemen = 1; siemen <= kokeiltavia_siemenia; ++siemen) {
      rakenna(2, 2);
      joukkue(1).tyytyvaisyys = tyytyvaisyys;
      esitys.tapahtumat.clear();
      peli.noppa.kylva(siemen);
      // The copy predicts the first d20 roll that maksaPalkat makes; the test takes that roll to
      // be the murder roll.
      Noppa ennuste = peli.noppa;
      const int heitto = ennuste.noppa(20);
      EXPECT_TRUE(maksaPalkat(peli));
      (joukkue(1).tietokone == 1 ? murhaavatHeitot : sailyvatHeitot).insert(heitto);
    }
    if (tyytyvaisyys == 10) {
      EXPECT_TRUE(murhaavatHeitot.empty());
    } else {
      // 11 of the 20 faces kill: 10..20.
      EXPECT_EQ(murhaavatHeitot, (std::set<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
      EXPECT_EQ(sailyvatHeitot, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
  }
}

// A seed whose first roll of noppa(20) is at least `vahintaan`.
uint32_t siemenHeitolle(int vahintaan) {
  // The loop has no upper bound and ends only when some seed's first d20 roll reaches `vahintaan`;
  // it is called here with 2.
  for (uint32_t siemen = 1;; ++siemen) {
    Noppa noppa{siemen};
    if (noppa.noppa(20) >= vahintaan) return siemen;
  }
}

TEST_F(Palkat, MurhattuPoistuuIlmanPelaajavalintaa) {
  rakenna(2, 2);
  // A board of 1 and a first roll of at least 2 make the murder happen in this test.
  joukkue(1).tyytyvaisyys = 1;
  peli.noppa.kylva(siemenHeitolle(2));
  EXPECT_TRUE(maksaPalkat(peli));
  // The murdered manager's team becomes a computer team for the rest of the month.
  EXPECT_EQ(joukkue(1).tietokone, 1);
  // The salary is still paid, now by the computer, whose manager then buys armour.
  const int16_t panssari = joukkue(1).gladiaattorit[1].panssari;
  EXPECT_GE(panssari, 1);
  // The wage of 20 is still paid, and the armour bought afterwards is paid at its catalogue price.
  EXPECT_EQ(joukkue(1).rahat, 3000 - 20 - esineenHinta(peli.luettelot, laji_panssari, panssari));
  EXPECT_EQ(viestitOtsikolla("Joukkue 1"),
            std::vector<std::string>{
                "Olet saanut sellaisen vaikutelman, että johtoporras on lopullisesti pettynyt joukkueesi tuloksiin."
                "\n\nSeuraavana yönä tunnet terävän piston sydämessäsi.\n\nPalkkamurhaajan myrkytetyn veitsen piston..."});
  EXPECT_EQ(viestitOtsikolla("Joukkue 2"), std::vector<std::string>{"Gladiaattorien palkkoihin menee 20 kr."});
  EXPECT_TRUE(valinnat().empty());
  // Only team 2 remains human, so the first player button shows its name and the second is
  // disabled.
  EXPECT_EQ(peli.naytto.tila(Komento::Pelaaja1).teksti, "Joukkue 2");
  EXPECT_FALSE(peli.naytto.tila(Komento::Pelaaja2).kaytossa);
}

TEST_F(Palkat, ViimeisenMurhaLopettaaKuukaudenAlun) {
  rakenna(1, 2);
  joukkue(1).tyytyvaisyys = 1;
  peli.noppa.kylva(siemenHeitolle(2));
  // A single scripted "no" answers the one yes/no question asked after the last human player is
  // murdered.
  esitys.kyllaEi = {false};
  EXPECT_FALSE(maksaPalkat(peli));
  EXPECT_TRUE(peli.naytto.ohjelma_loppuu);
  // The month start stops at the murder, so teams 2 to 16 neither pay wages nor receive subsidies.
  for (int16_t t = 2; t <= joukkueita; ++t) EXPECT_EQ(joukkue(t).rahat, 3000) << t;
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Kysymys).size(), 1U);
}

TEST(Johtoporras, TyytyvaisyysPysyyValilla1_100) {
  struct Tapaus {
    int16_t alku;
    int muutos;
    int16_t tulos;
  };
  // The board is clamped to 1..100: 5 - 10 gives 1, 90 + 40 gives 100, and a start of 0 with no
  // change still becomes 1.
  const Tapaus tapaukset[] = {{70, 3, 73}, {5, -10, 1}, {1, -1, 1}, {2, -1, 1}, {99, 5, 100},
                              {90, 40, 100}, {0, 0, 1}, {100, 0, 100}, {50, -15, 35}};
  for (const auto& t : tapaukset) {
    Joukkue j;
    j.tyytyvaisyys = t.alku;
    johtoporrasMuutos(j, t.muutos);
    EXPECT_EQ(j.tyytyvaisyys, t.tulos) << t.alku << " " << t.muutos;
  }
}

TEST(Johtoporras, TekstiMielialanMukaan) {
  struct Tapaus {
    int16_t tyytyvaisyys;
    const char* teksti;
  };
  // The bands are 0-4, 5-9, 10, then wider ones up to 95-100; the number shown is clamped to
  // 0..100, so 130 shows 100 and -3 shows 0.
  const Tapaus tapaukset[] = {
      {70, "Johtoporras on toiveikas (70)."},
      {0, "Johtoporras on lähettämässä palkkamurhaajan matkaan (0)."},
      {4, "Johtoporras on lähettämässä palkkamurhaajan matkaan (4)."},
      {5, "Johtoporras on palkannut palkkamurhaajan (5)."},
      {9, "Johtoporras on palkannut palkkamurhaajan (9)."},
      {10, "Johtoporras on etsimässä palkkamurhaajaa (10)."},
      {49, "Johtoporras on epäluuloinen (49)."},
      {94, "Johtoporras on innoissaan (94)."},
      {95, "Johtoporras on ekstaasissa (95)."},
      {100, "Johtoporras on ekstaasissa (100)."},
      {130, "Johtoporras on ekstaasissa (100)."},
      {-3, "Johtoporras on lähettämässä palkkamurhaajan matkaan (0)."},
  };
  for (const auto& t : tapaukset) EXPECT_EQ(johtoporrasTeksti(t.tyytyvaisyys), t.teksti);
}

TEST_F(Palkat, JohtoporrasTekstiKaupunginLabeliin) {
  rakenna(1, 2);
  joukkue(3).tyytyvaisyys = 37;
  // The overload writes team 3's text into the city view's label instead of returning it.
  johtoporrasTeksti(peli, 3);
  EXPECT_EQ(peli.naytto.kaupunki.johtop_labeli, "Johtoporras on todella huolestunut (37).");
}

class Tulot : public Palkat {
 protected:
  // Teams 13 and 16 (division 1) meet; team 13 is made human.
  void ottelu(int16_t kuukausi, int valittujaKummassakin) {
    rakenna(1, kuukausi);
    // Team 13 is made human so that its income messages are recorded; team 16 stays a computer
    // team.
    joukkue(13).tietokone = 0;
    for (int16_t t : {int16_t{13}, int16_t{16}}) {
      Joukkue& j = joukkue(t);
      j.lkm = 3;
      // The first `valittujaKummassakin` fighters of each team are selected; with 2, four fighters
      // take part in the match.
      for (int g = 1; g <= 3; ++g) j.gladiaattorit[static_cast<std::size_t>(g)].valittu = g <= valittujaKummassakin;
    }
  }
};

TEST_F(Tulot, LipputulotSamatMolemmilleJaVaikeusKertoo) {
  struct Tapaus {
    int16_t kuukausi;
    int16_t vaikeus;
    int32_t pohja;  // before the variation
    double kerroin;
  };
  const Tapaus tapaukset[] = {
      {2, vaikeus_normaali, 150, 1.0},  // league, division 1: 150 for four fighters
      {2, vaikeus_helppo, 150, 1.5},
      {2, vaikeus_vaikea, 150, 0.75},
      {2, vaikeus_mahdoton, 150, 0.5},
      {3, vaikeus_normaali, 264, 1.0},  // cup round 1: (Int(Sqr(800)) * 10 + 50) * 0.8
      {9, vaikeus_normaali, 429, 1.0},  // the final: 330 * 1.3
  };
  for (const auto& t : tapaukset) {
    ottelu(t.kuukausi, 2);
    peli.maailma.vaikeus = t.vaikeus;
    esitys.tapahtumat.clear();
    Noppa ennuste = peli.noppa;
    // The variation is a roll of pohja / 5, which is 30 for the league's 150, and the copy of the
    // dice predicts it.
    const int32_t vaihtelu = ennuste.noppa(t.pohja / 5);
    // Ten percent is added and the variation taken off before the difficulty factor is applied and
    // the result floored: with a roll of 7 on easy, (150 + 15 - 7) * 1.5 = 237.
    const int32_t odotettu = static_cast<int32_t>(std::floor((t.pohja + t.pohja / 10 - vaihtelu) * t.kerroin));
    EXPECT_EQ(lipputulot(peli, 13, 16), odotettu) << t.kuukausi << " " << t.vaikeus;
    EXPECT_EQ(joukkue(13).rahat, 3000 + odotettu);
    // Both sides receive the same amount, but only the human team 13 is told.
    EXPECT_EQ(joukkue(16).rahat, 3000 + odotettu);
    EXPECT_EQ(viestit(), std::vector<std::string>{"Joukkue Joukkue 13 saa lipputuloja " + std::to_string(odotettu) +
                                                  " kultarahaa."});
  }
}

TEST_F(Tulot, NeljanTaistelijanLiigaottelunVaihteluvali) {
  for (uint32_t siemen = 1; siemen <= 50; ++siemen) {
    ottelu(2, 2);
    peli.noppa.kylva(siemen);
    const int32_t tulot = lipputulot(peli, 13, 16);
    // A roll between 1 and 30 keeps the income within 135..164.
    EXPECT_GE(tulot, 150 + 15 - 30);
    EXPECT_LE(tulot, 150 + 15 - 1);
  }
}

TEST_F(Tulot, VoittobonusKuukaudenJaDivisioonanMukaan) {
  struct Tapaus {
    int16_t kuukausi;
    int16_t joukkue;
    int32_t bonus;
  };
  const Tapaus tapaukset[] = {
      {2, 13, 150}, {2, 1, 75}, {4, 5, 100},  // league: 175 - 25 x division
      {3, 13, 100}, {7, 1, 200},              // cup rounds 1 and 3
      {9, 13, 0},                             // the final pays its prize instead
      {11, 13, 0},
  };
  for (const auto& t : tapaukset) {
    ottelu(t.kuukausi, 1);
    // The tested team is made human so that a paid bonus shows up as a message titled with its
    // name.
    joukkue(t.joukkue).tietokone = 0;
    esitys.tapahtumat.clear();
    voittobonus(peli, t.joukkue);
    EXPECT_EQ(joukkue(t.joukkue).rahat, 3000 + t.bonus) << t.kuukausi << " " << t.joukkue;
    const std::vector<std::string> odotettu =
        t.bonus == 0 ? std::vector<std::string>{}
                     : std::vector<std::string>{"Johtoporras maksaa " + std::to_string(t.bonus) +
                                                " kultarahan voittobonuksen."};
    EXPECT_EQ(viestitOtsikolla(joukkue(t.joukkue).nimi.trimmattu()), odotettu);
  }
}


}  // namespace
}  // namespace ulvera
