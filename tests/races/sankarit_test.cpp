// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/sankarit.h"

#include <gtest/gtest.h>

#include "paljaat_varusteet.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "core/teksti.h"
#include "races/rodut.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

// Checks the hero templates against a written-out table, then checks the drawing of heroes.
// Sankariodotus holds one row, and odotettuPohja turns a row into a complete expected Gladiaattori
// that is compared with the whole catalogue entry. That catches stray non-zero fields as well as
// wrong values. The SankariArvonta fixture uses palvelukseen to put chosen heroes into league
// teams, which leaves the rest free. It then checks how sankariJoukkueessa counts served heroes
// and what uusiSankari returns and announces.
struct Sankariodotus {
  int numero;
  const char* nimi;  // empty: a name of our own choosing
  const char* rotu;
  std::array<int16_t, 4> ominaisuudet;  // Voima, Nopeus, Mana, Kesto
  // Nyrkki, Keihäs, Miekka, Kirves, Nuija (attack/parry), Jousi, Varsijousi, Väistö.
  const char* taidot;
  int16_t vastustus;
  std::vector<std::array<int16_t, 2>> loitsut;  // spell number, casting skill
};

// numero is 1-based and maps to catalogue index numero - 1. The table must have exactly sankareita
// rows, which PohjatTaulukonMukaan asserts.
const Sankariodotus sankariodotukset[] = {
    {1, "Gabrielle", "Amatsoni", {20, 30, 20, 30}, "80 90/90 70/70 70/70 70/70 70 70 90", 70, {{39, 70}}},
    {2, "Hercules", "Barbaari", {50, 20, 20, 30}, "90 80/80 80/80 80/80 80/80 70 70 70", 70, {}},
    {3, "Merlin", "Druidi", {10, 10, 50, 20}, "30 30/30 30/30 30/30 30/30 30 30 60", 90,
     {{42, 90}, {22, 90}, {26, 90}, {38, 90}}},
    {4, "Grey", "Feenix", {10, 20, 50, 20}, "70 50/50 50/50 50/50 50/50 50 50 70", 80, {{6, 80}, {26, 80}}},
    {5, "Repijä", "Gnolli", {40, 20, 10, 30}, "80 60/40 40/30 90/70 80/50 40 40 70", 60, {}},
    {6, "Enzhio", "Goblinvelho", {10, 30, 40, 20}, "40 30/30 60/60 30/30 30/30 80 40 70", 80,
     {{4, 80}, {10, 90}, {16, 90}, {46, 80}}},
    {7, "Fëanor", "Haltia", {40, 40, 40, 40}, "90 90/90 90/90 90/90 90/90 90 90 90", 90, {{42, 90}}},
    {8, "Brok", "Kääpiö", {40, 20, 20, 40}, "90 50/50 50/50 90/90 80/50 40 90 60", 90, {{15, 70}}},
    {9, "Zl'z", "Liskomies", {30, 30, 20, 40}, "90 90/90 60/60 60/60 60/60 60 30 70", 70, {{21, 70}}},
    {10, "Kreetan Härkä", "Minotauri", {60, 20, 10, 40}, "90 50/50 40/40 70/70 80/80 20 20 60", 60, {}},
    {11, "Tuk", "Munkki", {30, 20, 30, 30}, "90 80/80 70/70 70/70 80/80 80 80 80", 80, {{12, 80}, {41, 80}}},
    {12, "", "Muumio", {30, 10, 30, 50}, "90 70/70 70/70 70/70 70/70 50 50 60", 90, {{32, 90}, {46, 90}}},
    {13, "Kirigi", "Ninja", {30, 40, 20, 30}, "90 90/90 90/90 90/90 90/90 90 90 90", 90, {}},
    {14, "Baba Yaga", "Noita", {20, 10, 50, 30}, "60 50/50 50/50 50/50 50/50 50 50 50", 90,
     {{5, 90}, {37, 90}, {24, 90}, {45, 90}}},
    {15, "Lancelot", "Ritari", {30, 30, 20, 30}, "90 80/80 90/90 80/80 80/80 80 80 80", 70, {{41, 70}}},
    {16, "Robin Hood", "Rosvo", {30, 30, 20, 30}, "90 90/90 90/90 80/80 80/80 90 80 90", 70, {}},
    {17, "", "Sumo", {50, 20, 20, 40}, "90 40/40 40/40 40/40 40/40 50 40 50", 60, {{22, 60}}},
};

int16_t rodunNumero(const std::string& nimi) {
  // Linear search by trimmed name. An unknown name records a failure and gives -1, so the
  // whole-struct comparison then fails as well.
  for (int16_t r = 0; r < rotuja; ++r) {
    if (testiluettelot().rodut[r].nimi.trimmattu() == nimi) return r;
  }
  ADD_FAILURE() << "ei rotua " << nimi;
  return -1;
}

// The whole template: every field not in the table must be 0.
Gladiaattori odotettuPohja(const Sankariodotus& o, const Teksti<20>& nimi) {
  // Value-initialising the struct makes every field the table does not fill 0, which the
  // whole-struct comparison then enforces on the catalogue.
  Gladiaattori g{};
  g.nimi = nimi;
  g.rotu = rodunNumero(o.rotu);
  g.voima = o.ominaisuudet[0];
  g.nopeus = o.ominaisuudet[1];
  g.mana = o.ominaisuudet[2];
  g.kesto = o.ominaisuudet[3];
  int v[13] = {};
  // Reads 12 numbers: fist, four attack/parry pairs, then bow, crossbow and dodge. v has room for
  // one more than is used.
  EXPECT_EQ(std::sscanf(o.taidot, "%d %d/%d %d/%d %d/%d %d/%d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4],
                        &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]),
            12);
  // The fist has only an attack value, so kyky[2][0] stays 0.
  g.kyky[1][0] = static_cast<int16_t>(v[0]);
  for (int c = 1; c <= 4; ++c) {
    // For c = 1..4 the pair sits at v[2c-1] and v[2c]. With Gabrielle's row, c = 1 gives 90/90 for
    // the spear and c = 4 gives 70/70 for the mace.
    g.kyky[1][c] = static_cast<int16_t>(v[2 * c - 1]);
    g.kyky[2][c] = static_cast<int16_t>(v[2 * c]);
  }
  // Bow, crossbow and dodge have attack values only, taken from v[9], v[10] and v[11].
  for (int c = 5; c <= 7; ++c) g.kyky[1][c] = static_cast<int16_t>(v[4 + c]);
  g.loitsunvastustus = o.vastustus;
  // Spells fill slots from 1, with the spell number in column 1 and the casting skill in column 2.
  // Slot 0 and column 0 stay 0.
  for (std::size_t i = 0; i < o.loitsut.size(); ++i) {
    g.loitsut[i + 1][1] = o.loitsut[i][0];
    g.loitsut[i + 1][2] = o.loitsut[i][1];
  }
  return g;
}

TEST(Sankarit, PohjatTaulukonMukaan) {
  ASSERT_EQ(std::size(sankariodotukset), static_cast<std::size_t>(sankareita));
  for (const Sankariodotus& o : sankariodotukset) {
    const Gladiaattori& pohja = testiluettelot().sankarit[static_cast<std::size_t>(o.numero - 1)];
    const std::string nimi = pohja.nimi.trimmattu();
    // An empty expected name means any name is accepted as long as it is not blank.
    if (*o.nimi != '\0') {
      EXPECT_EQ(nimi, o.nimi) << o.numero;
    } else {
      EXPECT_FALSE(nimi.empty()) << o.numero;
    }
    // Passing the template's own name makes rows with an open name compare equal on every other
    // field.
    EXPECT_EQ(pohja, odotettuPohja(o, pohja.nimi)) << o.numero << " " << nimi;
  }
}

TEST(Sankarit, NimetOvatErillisiaEivatkaTyhjia) {
  std::set<std::string> nimet;
  // The set merges equal names, so its size reaches sankareita only if every name is distinct.
  for (const Gladiaattori& g : testiluettelot().sankarit) nimet.insert(g.nimi.trimmattu());
  EXPECT_EQ(nimet.size(), static_cast<std::size_t>(sankareita));
  EXPECT_EQ(nimet.count(""), 0U);
}

class SankariArvonta : public ::testing::Test, public Testipeli<99> {
 protected:
  // Puts heroes into teams, nine to a team, starting from team 1.
  void palvelukseen(const std::vector<int16_t>& numerot) {
    // Hero i goes to team 1 + i / 9, slot i % 9 + 1. lkm is raised to each new slot, so every
    // filled team counts all its members. For example, i = 9 starts team 2 at slot 1.
    for (std::size_t i = 0; i < numerot.size(); ++i) {
      Joukkue& j = peli.maailma.joukkueet[1 + i / 9];
      j.lkm = static_cast<int16_t>(i % 9 + 1);
      j.gladiaattorit[j.lkm].sankari = numerot[i];
    }
  }
};

TEST_F(SankariArvonta, JoukkueessaLasketaanVainJoukkueidenKaytossaOlevatPaikat) {
  Maailma& m = peli.maailma;
  // Team 4 counts only slots 1..2, so hero 6 in slot 3 must not count. Team 0 is never searched,
  // while team 16, slot 9 is within range.
  m.joukkueet[4].lkm = 2;
  m.joukkueet[4].gladiaattorit[2].sankari = 5;
  m.joukkueet[4].gladiaattorit[3].sankari = 6;  // beyond lkm
  m.joukkueet[0].lkm = 1;
  m.joukkueet[0].gladiaattorit[1].sankari = 7;  // the scratch team is not in the league
  m.joukkueet[16].lkm = 9;
  m.joukkueet[16].gladiaattorit[9].sankari = 8;
  EXPECT_TRUE(sankariJoukkueessa(m, 5));
  EXPECT_FALSE(sankariJoukkueessa(m, 6));
  EXPECT_FALSE(sankariJoukkueessa(m, 7));
  EXPECT_TRUE(sankariJoukkueessa(m, 8));
}

TEST_F(SankariArvonta, AinoaVapaaSankariValmiinaPooliin) {
  // Everybody but Fëanor serves, so the redraw has to end with hero 7.
  std::vector<int16_t> muut;
  for (int16_t n = 1; n <= sankareita; ++n) {
    if (n != 7) muut.push_back(n);
  }
  palvelukseen(muut);

  const std::optional<Gladiaattori> sankari = uusiSankari(peli);
  ASSERT_TRUE(sankari.has_value());
  const Gladiaattori& g = *sankari;
  EXPECT_EQ(g.nimi.trimmattu(), "Fëanor");
  EXPECT_EQ(g.sankari, 7);
  // Current toughness and mana start full at Fëanor's template values of 40 and 40.
  EXPECT_EQ(g.kesto_nyt, 40);
  EXPECT_EQ(g.mana_nyt, 40);
  odotaPaljaatVarusteet(g);
  EXPECT_EQ(tarjous(g), -99);
  EXPECT_EQ(tarjoaja(g), -99);
  EXPECT_EQ(g.ika, 35);
  // Toughness 840 at age 35: Int((840 / 25)^2 / 10) + 100.
  EXPECT_EQ(g.palkka, 212);
  // Skills come straight from the template at index 6, which is hero 7.
  EXPECT_EQ(g.kyky, testiluettelot().sankarit[6].kyky);
  // The drawn hero is also written into slot 0 of team 0.
  EXPECT_EQ(peli.maailma.joukkueet[0].gladiaattorit[0], g);

  // Exactly one message names the hero that was found.
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti),
            std::vector<std::string>{"Värväystä odottavien gladiaattorien joukossa on YKSI YLITSE MUIDEN, "
                                     "legendaarinen SANKARI nimeltä Fëanor."});
}

TEST_F(SankariArvonta, SankariEiSaaKestolisaa) {
  std::vector<int16_t> muut;
  for (int16_t n = 1; n <= sankareita; ++n) {
    if (n != 3) muut.push_back(n);
  }
  palvelukseen(muut);
  const std::optional<Gladiaattori> merlin = uusiSankari(peli);
  ASSERT_TRUE(merlin.has_value());
  EXPECT_EQ(merlin->nimi.trimmattu(), "Merlin");
  // The template's 20 is kept unchanged, unlike a random recruit, whose Kesto must exceed
  // kestolisa.
  EXPECT_EQ(merlin->kesto, 20);
  EXPECT_EQ(merlin->kesto_nyt, 20);
}

TEST_F(SankariArvonta, KaikkiPalveluksessaEiSankariaEikaViestia) {
  std::vector<int16_t> kaikki;
  for (int16_t n = 1; n <= sankareita; ++n) kaikki.push_back(n);
  palvelukseen(kaikki);
  // With no free hero the result is empty and nothing at all is shown to the player.
  EXPECT_FALSE(uusiSankari(peli).has_value());
  EXPECT_TRUE(esitys.tapahtumat.empty());
}

TEST_F(SankariArvonta, VapaistaArvotaanJokainen) {
  std::set<int16_t> nahdyt;
  // With no team holding heroes every draw must succeed. Over 400 draws all sankareita heroes
  // should appear, and each must carry its own template's name.
  for (int i = 0; i < 400; ++i) {
    const std::optional<Gladiaattori> g = uusiSankari(peli);
    ASSERT_TRUE(g.has_value());
    ASSERT_GE(g->sankari, 1);
    ASSERT_LE(g->sankari, sankareita);
    EXPECT_EQ(g->nimi, testiluettelot().sankarit[static_cast<std::size_t>(g->sankari - 1)].nimi);
    nahdyt.insert(g->sankari);
  }
  EXPECT_EQ(nahdyt.size(), static_cast<std::size_t>(sankareita));
}

}  // namespace
}  // namespace ulvera
