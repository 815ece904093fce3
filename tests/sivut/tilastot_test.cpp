// SPDX-License-Identifier: GPL-3.0-or-later
#include "sivut/tilastot.h"

#include <gtest/gtest.h>

#include "core/kaikkien_aikojen.h"
#include "core/teksti.h"
#include "races/alokas.h"
#include "tilastokehys.h"
#include "kulku/komennot.h"

namespace ulvera {
namespace {

using Tilastot = Tilastokehys;

// The column row shared by the top-10 gladiator pages.
const std::string top10_otsikko =
    "\n   SIJA  NIMI                  ROTU              LKM       JOUKKUE           \n";

TEST_F(Tilastot, KaatojaOttelua) {
  Gladiaattori& kaksi = lisaa(2, "Kaksi");
  kaksi.kaadot = 2;
  kaksi.otteluja = 3;
  Gladiaattori& yksi = lisaa(2, "Yksi", 1);
  yksi.kaadot = 1;
  yksi.otteluja = 3;
  lisaa(5, "Aloittelija", 0).kaadot = 4;  // no matches yet: 0, not a division by zero
  valikkokomento(peli, Komento::KaatojaOttelu);
  EXPECT_EQ(sivu().otsikko, "ENITEN KAATOJA OTTELUA KOHDEN - TOP 10");
  // Kills per match are cut, not rounded, to four decimals, and the leading zero is dropped: 2/3
  // gives .6666. Race numbers 2, 1 and 0 show as Kääpiö, Haltia and Ritari.
  EXPECT_EQ(sivu().teksti,
            top10_otsikko +
                "\n\n   1.    Kaksi                 Kääpiö            .6666     Joukkue 2         "
                "\n\n   2.    Yksi                  Haltia            .3333     Joukkue 2         "
                "\n\n   3.    Aloittelija           Ritari            0         Joukkue 5         ");
}

// Equal values go by the standing of the teams, not their index, and within a team by slot.
TEST_F(Tilastot, TasapelitSarjasijoituksenMukaan) {
  lisaa(6, "Kolmosesta").vuoden_kaadot = 5;  // division 3
  lisaa(14, "Ykkosesta").vuoden_kaadot = 5;  // division 1, place 3
  lisaa(15, "Ylempi").vuoden_kaadot = 5;     // division 1, place 2
  lisaa(15, "Alempi").vuoden_kaadot = 5;
  // Team 6 is moved to place 1 of division 3, yet it still lists below every team of division 1.
  peli.maailma.joukkueet[6].sija = 1;
  peli.maailma.vuosi = 901;
  valikkokomento(peli, Komento::Kaadot);
  EXPECT_EQ(sivu().otsikko, "VUODEN 901 KAADOT - TOP 10");
  const std::string& t = sivu().teksti;
  const auto kohta = [&](const char* nimi) { return t.find(nimi); };
  EXPECT_LT(kohta("Ylempi"), kohta("Alempi"));
  EXPECT_LT(kohta("Alempi"), kohta("Ykkosesta"));
  EXPECT_LT(kohta("Ykkosesta"), kohta("Kolmosesta"));
}

// Every gladiator list shows its own value of one gladiator with the right title and column.
TEST_F(Tilastot, JokainenGladiaattorilista) {
  Gladiaattori& g = lisaa(5, "Aarne");
  g.moraali = -2.5F;
  g.palkka = 123;
  g.kaadot = 2;
  g.otteluja = 3;
  g.voima = 11;
  g.nopeus = 12;
  g.mana = 13;
  g.kesto = 14;
  // The best melee attack is the highest of classes 1..4 (40), the missile attack is the higher of
  // classes 5 and 6 (35), and class 7 is the dodge (22). Parry comes from kyky[2], where every
  // class is 0, so the fist's 7 is used.
  g.kyky[1] = {5, 0, 30, 40, 40, 25, 35, 22};
  g.kyky[2] = {7, 0, 0, 0, 0, 0, 0, 0};  // no parry in any class: the fist's
  g.loitsut[1] = {0, 0, 50};             // a skill left without its spell counts nothing
  g.loitsunvastustus = 44;
  g.lahiase_laji = 2;
  g.lahiase = 1;
  g.heittoase_laji = 5;
  g.heittoase = 0;
  g.panssari = 1;
  const Luettelot& l = peli.luettelot;
  // The equipment value is the melee weapon's price, looked up by item and then kind, plus the
  // armour's price. Weapon number 0 in the missile slot adds nothing.
  const int varusteet = l.aseet[1][2].hinta + l.panssarit[1].hinta;

  struct Tapaus {
    Komento komento;
    const char* otsikko;
    const char* sarake;
    std::string arvo;
  };
  const Tapaus tapaukset[] = {
      {Komento::Moraali, "MORAALI", "MORAALI", "-2.5"},
      {Komento::Kovuus, "KOVIMMAT GLADIAATTORIT", "KOVUUS", luku(kovuusVarusteineen(l, g))},
      {Komento::Palkka, "PALKKA", "PALKKA", "123"},
      {Komento::KaatojaOttelu, "ENITEN KAATOJA OTTELUA KOHDEN", "LKM", ".6666"},
      {Komento::Otteluja, "ENITEN OTTELUJA URALLA", "LKM", "3"},
      {Komento::KalleimmatVarusteet, "KALLEIMMAT VARUSTEET", "ARVO", luku(varusteet)},
      {Komento::Voima, "VOIMA", "VOIMA", "11"},
      {Komento::Nopeus, "NOPEUS", "NOPEUS", "12"},
      {Komento::Mana, "MANA", "MANA", "13"},
      {Komento::Kesto, "KESTO", "KESTO", "14"},
      {Komento::Meleehyokkays, "PARAS MELEEASEHYÖKKÄYS", "TAITO%", "40"},
      {Komento::Torjunta, "PARAS TORJUNTA", "TAITO%", "7"},
      {Komento::Heittoasehyokkays, "PARAS HEITTOASEHYÖKKÄYS", "TAITO%", "35"},
      {Komento::Vaisto, "PARAS VÄISTÖ", "TAITO%", "22"},
      {Komento::LoitsunHeittotaito, "PARHAAN LOITSUN HEITTOTAITO", "TAITO%", "0"},
      {Komento::LoitsujenVastustamiskyky, "PARAS LOITSUJEN VASTUSTAMISKYKY", "TAITO%", "44"},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.otsikko);
    esitys.tapahtumat.clear();
    valikkokomento(peli, t.komento);
    EXPECT_EQ(sivu().otsikko, std::string{t.otsikko} + " - TOP 10");
    // With one gladiator in the league, every list has exactly one row after the header.
    EXPECT_EQ(sivu().teksti, "\n   SIJA  NIMI                  ROTU              " + tayta(10, t.sarake) +
                                 "JOUKKUE           \n"
                                 "\n\n   1.    Aarne                 Kääpiö            " +
                                 tayta(10, t.arvo) + "Joukkue 5         ");
  }
}

TEST(Tilastoarvot, YhdistetytArvot) {
  Gladiaattori g;
  EXPECT_EQ(parasMeleehyokkays(g), 0);
  g.kyky[1] = {9, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(parasMeleehyokkays(g), 9) << "every class at 0: the fist's attack";
  g.kyky[1] = {9, 3, 0, 0, 0, 30, 30, 0};
  // The fist's value counts only while every melee class is 0. Here class 1 holds 3, so 3 wins
  // over the fist's 9.
  EXPECT_EQ(parasMeleehyokkays(g), 3);
  EXPECT_EQ(parasHeittoasehyokkays(g), 30);
  g.kyky[1][5] = 31;
  EXPECT_EQ(parasHeittoasehyokkays(g), 31);
  g.loitsut[1] = {0, 7, 20};
  g.loitsut[3] = {0, 2, 60};
  g.loitsut[4] = {0, 0, 90};  // no spell in the slot
  // The best spell skill skips slot 4, whose spell number is 0, so 90 does not count.
  EXPECT_EQ(parasLoitsutaito(g), 60);
}

TEST(Tilastoarvot, VarusteidenListahintaIlmanNyrkkiaJaTyhjiaPaikkoja) {
  const Luettelot& l = testiluettelot();
  Gladiaattori g;
  annaAlokkaanVarusteet(g);  // fist, no bow, clothes
  EXPECT_EQ(varusteidenListahinta(l, g), 0);
  g.heittoase = 2;
  EXPECT_EQ(varusteidenListahinta(l, g), l.aseet[2][g.heittoase_laji].hinta);
}

// A gladiator who has left keeps his place with "*"; a live one with as many kills
// stays below him until he has more.
TEST_F(Tilastot, KaikkienAikojenKaatajat) {
  tyhjennaKaikkienAikojen(peli.maailma);
  lisaa(1, "Eka").kaadot = 10;
  lisaa(16, "Toka", 1).kaadot = 8;
  lisaa(3, "Eläkeläinen", 0).kaadot = 7;
  paivitaKaikkienAikojen(peli.maailma);
  // Gladiator 1 of team 3 is frozen as retired, and the team is then emptied, so only the all-time
  // record still holds him.
  jaadytaKaataja(peli.maailma, 3, 1);
  peli.maailma.joukkueet[3].lkm = 0;
  Gladiaattori& nuori = lisaa(4, "Nuori", 1);
  nuori.kaadot = 7;

  const std::string otsikko =
      "\n   SIJA  NIMI                  ROTU              KAADOT    JOUKKUE           ";
  const std::string loppu = "\n\n   Kertomerkillä merkityt gladiaattorit ovat jääneet eläkkeelle.";
  valikkokomento(peli, Komento::KaikkienAikojenKaadot);
  EXPECT_EQ(sivu().otsikko, "KAIKKIEN AIKOJEN KAATAJAT - TOP 10");
  EXPECT_EQ(sivu().teksti,
            otsikko +
                "\n\n   1.    Eka                   Kääpiö            10        Joukkue 1         "
                "\n\n   2.    Toka                  Haltia            8         Joukkue 16        "
                "\n\n   3.    Eläkeläinen         * Ritari            7         Joukkue 3         "
                "\n\n   4.    Nuori                 Haltia            7         Joukkue 4         " +
                loppu);

  // No second call to paivitaKaikkienAikojen is made, yet the page picks up the new count of the
  // live gladiator and lists him above Toka.
  nuori.kaadot = 9;
  esitys.tapahtumat.clear();
  valikkokomento(peli, Komento::KaikkienAikojenKaadot);
  EXPECT_EQ(sivu().teksti,
            otsikko +
                "\n\n   1.    Eka                   Kääpiö            10        Joukkue 1         "
                "\n\n   2.    Nuori                 Haltia            9         Joukkue 4         "
                "\n\n   3.    Toka                  Haltia            8         Joukkue 16        "
                "\n\n   4.    Eläkeläinen         * Ritari            7         Joukkue 3         " +
                loppu);
}

}  // namespace
}  // namespace ulvera
