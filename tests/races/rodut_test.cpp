// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/rodut.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

// Checks the race catalogue against tables written out in the test: dice, size, skill and spell
// bonuses for every race, the rotunro constants, the alphabetical order, rodunMaksimi and the
// range of heitaOminaisuus rolls. Dice are written as "NdS+B" text and parsed by lue into a Nopat.
// Nopat's members start at 0, so a "2d6" without a bonus leaves lisa at 0. All tables are indexed
// by race number, so their row order must follow the catalogue.
struct Nopat {
  int noppia = 0;
  int sivuja = 0;
  int lisa = 0;
};

// "3d6+2" or "2d6"; the Kesto column holds the stored bonus, kestolisa left out.
Nopat lue(const std::string& teksti) {
  Nopat n;
  // sscanf returns the number of fields it matched. "3d6+2" fills all three with 3, 6 and 2, while
  // "2d6" stops after 2 and keeps lisa 0. Fewer than 2 means the text was malformed.
  EXPECT_GE(std::sscanf(teksti.c_str(), "%dd%d+%d", &n.noppia, &n.sivuja, &n.lisa), 2) << teksti;
  return n;
}

struct Rotuodotus {
  const char* nimi;
  // Position p in this array is checked against catalogue index p + 1, because the catalogue keeps
  // index 0 unused.
  std::array<const char*, 4> nopat;  // Voima, Nopeus, Mana, Kesto
  int koko;
};

// Row r must describe race number r. RodutTest checks the names, so a reordered row shows up as a
// name mismatch.
const Rotuodotus rotuodotukset[rotuja] = {
    {"Ritari", {"3d6+2", "3d6+1", "2d6+3", "2d6+6"}, 15},
    {"Haltia", {"2d6", "3d6+6", "3d6+2", "2d6+4"}, 10},
    {"Kääpiö", {"3d6+2", "2d6", "2d6", "3d6+10"}, 12},
    {"Hobitti", {"1d6+2", "4d6+4", "2d6+6", "3d6"}, 8},
    {"Karhumies", {"4d6", "1d6+4", "2d6", "3d6+8"}, 20},
    {"Liskomies", {"3d6", "2d6", "2d6+8", "3d6+4"}, 18},
    {"Minotauri", {"4d6+10", "1d6", "2d6", "3d6+2"}, 20},
    {"Örkki", {"2d6+4", "3d6+4", "3d6", "2d6+4"}, 10},
    {"Goblin", {"2d6", "4d6+6", "2d6+4", "2d6+2"}, 6},
    {"Gnolli", {"4d6+8", "2d6", "1d6", "3d6+4"}, 18},
    {"Jäämies", {"3d6", "1d6", "3d6+6", "3d6+6"}, 18},
    {"Kaamio", {"2d6+6", "2d6", "2d6", "4d6+6"}, 19},
    {"Velhotar", {"1d6", "3d6+6", "3d6+6", "3d6"}, 12},
    {"Velho", {"2d6", "2d6", "4d6+6", "2d6+6"}, 13},
    {"Barbaari", {"3d6+4", "3d6+2", "2d6", "2d6+6"}, 15},
    {"Jänis", {"2d6", "4d6+6", "2d6", "2d6+6"}, 12},
    {"Druidi", {"2d6", "2d6", "4d6+6", "2d6+6"}, 13},
    {"Kivihirviö", {"5d6+6", "1d6", "1d6", "4d6+6"}, 25},
    {"Amatsoni", {"3d6+3", "3d6+3", "2d6", "2d6+6"}, 14},
    {"Mystikko", {"2d6", "2d6+2", "4d6+4", "2d6+6"}, 13},
    {"Goblinvelho", {"1d6", "3d6+6", "4d6+6", "2d6"}, 6},
    {"Ninja", {"2d6+6", "4d6", "2d6", "2d6+6"}, 15},
    {"Munkki", {"2d6+6", "3d6", "2d6+6", "3d6"}, 17},
    {"Muumio", {"2d6+6", "1d6", "2d6+6", "5d6"}, 20},
    {"Otus", {"5d6+6", "1d6", "1d6", "3d6+6"}, 22},
    {"Noita", {"2d6", "2d6", "4d6+6", "2d6+6"}, 14},
    {"Parantaja", {"2d6", "3d6", "3d6+6", "2d6+6"}, 12},
    {"Kääpiövelho", {"3d6", "1d6+6", "3d6+4", "3d6+2"}, 11},
    {"Peikko", {"4d6+6", "2d6", "1d6", "3d6+6"}, 20},
    {"Rosvo", {"2d6+6", "3d6+4", "2d6+2", "3d6"}, 14},
    {"Samooja", {"2d6+4", "2d6+4", "2d6+4", "3d6"}, 15},
    {"Imp", {"2d6", "3d6+6", "3d6+6", "2d6"}, 8},
    {"Tonttu", {"1d6", "6d6+8", "2d6+2", "1d6+2"}, 2},
    {"Feenix", {"2d6", "3d6", "3d6+9", "2d6+3"}, 13},
    {"Zombie", {"4d6", "2d6", "1d6", "3d6+12"}, 17},
    {"Sumo", {"3d6+8", "2d6", "2d6", "3d6+4"}, 23},
};

TEST(Rodut, NopatJaKokoJokaiselleRodulle) {
  // Each race is checked on name, size and the three dice arrays for k = 1..4.
  for (int r = 0; r < rotuja; ++r) {
    const Rotu& rotu = testiluettelot().rodut[r];
    const Rotuodotus& odotus = rotuodotukset[r];
    EXPECT_EQ(rotu.nimi.trimmattu(), odotus.nimi) << r;
    EXPECT_EQ(rotu.koko, odotus.koko) << odotus.nimi;
    for (int k = 1; k <= 4; ++k) {
      // Converts the 1-based trait index k to the 0-based column of the expected text.
      const Nopat n = lue(odotus.nopat[static_cast<std::size_t>(k - 1)]);
      EXPECT_EQ(rotu.noppia[k], n.noppia) << odotus.nimi << " k=" << k;
      EXPECT_EQ(rotu.sivuja[k], n.sivuja) << odotus.nimi << " k=" << k;
      EXPECT_EQ(rotu.lisa[k], n.lisa) << odotus.nimi << " k=" << k;
    }
    // Index 0 of the dice arrays holds no trait and must stay zero.
    EXPECT_EQ(rotu.noppia[0], 0);
    EXPECT_EQ(rotu.sivuja[0], 0);
    EXPECT_EQ(rotu.lisa[0], 0);
  }
}

// Attack row then parry row over Nyrkki, Keihäs, Miekka, Kirves, Nuija, Jousi,
// Varsijousi, Väistö; the parry row's Väistö is the spell resistance bonus.
const std::array<std::array<int, 8>, 2> taitolisat[rotuja] = {
    {{{ 0,  0, 10,  0,  0,  0,  0,  0}, { 0,  0,  5,  0,  0,  0,  0,  0}}},  // Ritari
    {{{ 0,  0,  0,  0,  0, 10,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  5}}},  // Haltia
    {{{ 0,  0,  0, 10,  0,  0,  5,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Kääpiö
    {{{ 0,  0,  0,  0,  0, 10,  0,  5}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Hobitti
    {{{ 0,  0,  0,  0, 10,  0,  0,  0}, { 0,  0,  0,  0,  5,  0,  0,  0}}},  // Karhumies
    {{{ 0,  5,  0,  0,  0,  0,  0,  0}, { 0, 10,  0,  0,  0,  0,  0,  0}}},  // Liskomies
    {{{ 0,  0,  0,  0, 15,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Minotauri
    {{{ 0,  0,  5,  0,  0,  5,  0,  0}, { 0,  0,  5,  0,  0,  0,  0,  0}}},  // Örkki
    {{{ 0,  0,  0,  0,  0,  5,  0, 10}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Goblin
    {{{ 0,  0,  0, 10,  0,  0,  0,  0}, { 0,  0,  0,  5,  0,  0,  0,  0}}},  // Gnolli
    {{{ 0,  0,  0,  0,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Jäämies
    {{{ 0,  0,  0, 10,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  5}}},  // Kaamio
    {{{ 0,  0,  0,  0,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Velhotar
    {{{ 0,  0,  0,  0,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Velho
    {{{ 0,  5,  5,  5,  5,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Barbaari
    {{{ 0,  0,  5,  0,  0,  5,  0,  0}, { 0,  0,  5,  0,  0,  0,  0,  0}}},  // Jänis
    {{{ 0,  0,  0,  0,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Druidi
    {{{10,  0,  0,  0,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Kivihirviö
    {{{ 0,  5,  5,  5,  5,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Amatsoni
    {{{ 0,  0,  0,  0,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Mystikko
    {{{ 0,  0,  0,  0,  0,  0,  0,  5}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Goblinvelho
    {{{ 0,  0,  0,  0,  0,  0,  0, 15}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Ninja
    {{{ 0,  0,  0,  0,  5,  0,  0,  0}, { 0,  0,  0,  0,  5,  0,  0,  0}}},  // Munkki
    {{{ 0,  0,  0,  0,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  5}}},  // Muumio
    {{{15,  0,  0,  0,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Otus
    {{{ 0,  0,  0,  0,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Noita
    {{{ 0,  0,  0,  0,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Parantaja
    {{{ 0,  0,  0,  5,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Kääpiövelho
    {{{ 0,  0,  0,  5,  5,  0,  0,  0}, { 0,  0,  0,  0,  5,  0,  0,  0}}},  // Peikko
    {{{ 0,  0,  5,  0,  0,  0,  5,  0}, { 0,  0,  5,  0,  0,  0,  0,  0}}},  // Rosvo
    {{{ 0,  0,  5,  0,  0,  5,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Samooja
    {{{ 0,  0,  0,  0,  0,  0,  0, 10}, { 0,  0,  0,  0,  0,  0,  0,  5}}},  // Imp
    {{{ 0,  0,  0,  0,  0,  0,  0, 15}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Tonttu
    {{{ 0,  0,  0,  0,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Feenix
    {{{ 0,  0,  0, 15,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Zombie
    {{{15,  0,  0,  0,  0,  0,  0,  0}, { 0,  0,  0,  0,  0,  0,  0,  0}}},  // Sumo
};

// Hyökkäys, Parannus, Suojaus, Hämäys, Voimakkuus, Pysäytys, Poista taikuus,
// Ime kesto, Ime mana, Siunaus, Kirous.
const std::array<int, 11> loitsulisat[rotuja] = {
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Ritari
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Haltia
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Kääpiö
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Hobitti
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Karhumies
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Liskomies
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Minotauri
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Örkki
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Goblin
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Gnolli
    { 0,  0,  0,  0,  0,  0,  0, 10, 10,  0,  0},  // Jäämies
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Kaamio
    { 5, 10, 10,  0, 10,  0, 10,  0,  0,  0,  0},  // Velhotar
    {10,  0,  0, 10,  0, 10, 10,  0,  0,  0,  0},  // Velho
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Barbaari
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Jänis
    { 5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5},  // Druidi
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Kivihirviö
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Amatsoni
    { 5,  5,  5,  5,  5,  5,  5,  5, 10,  5,  5},  // Mystikko
    {10,  0,  0, 10,  0, 10,  0,  0,  0,  0,  0},  // Goblinvelho
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Ninja
    { 0,  5,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Munkki
    { 0,  0,  0,  5,  0,  0,  0,  0,  5,  0,  5},  // Muumio
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Otus
    { 0,  0,  0,  0,  0,  0,  0,  5,  0,  0, 15},  // Noita
    { 0, 15,  0,  0,  0,  0,  0,  0,  0,  5,  0},  // Parantaja
    { 0,  0, 10,  0,  0,  0,  0,  0,  0,  0,  0},  // Kääpiövelho
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Peikko
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Rosvo
    { 0,  5,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Samooja
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Imp
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Tonttu
    {15,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Feenix
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Zombie
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},  // Sumo
};

TEST(Rodut, TaitoJaLoitsulisatJokaiselleRodulle) {
  for (int r = 0; r < rotuja; ++r) {
    const Rotu& rotu = testiluettelot().rodut[r];
    const std::string nimi = rotu.nimi.trimmattu();
    // Row 0 of kykylisa must be all zero. Row 1 is compared with the attack row of the table and
    // row 2 with the parry row, column by column over the eight weapon kinds.
    for (int c = 0; c < 8; ++c) {
      EXPECT_EQ(rotu.kykylisa[0][c], 0) << nimi;
      EXPECT_EQ(rotu.kykylisa[1][c], taitolisat[r][0][c]) << nimi << " hyökkäys " << c;
      EXPECT_EQ(rotu.kykylisa[2][c], taitolisat[r][1][c]) << nimi << " torjunta " << c;
    }
    // Spell types are 1-based in the catalogue: loitsulisa[t] is compared with column t - 1 of the
    // table, and slot 0 must be 0.
    EXPECT_EQ(rotu.loitsulisa[0], 0) << nimi;
    for (int t = 1; t <= loitsutyyppeja; ++t) {
      EXPECT_EQ(rotu.loitsulisa[t], loitsulisat[r][t - 1]) << nimi << " tyyppi " << t;
    }
  }
}

TEST(Rodut, VakioidenArvotOvatRotujenNumerot) {
  // In the order of the catalogue; the names of each number are checked above.
  using namespace rotunro;
  // The constants listed in catalogue order; comparing each with its position proves every rotunro
  // value equals its race index.
  const int16_t vakiot[rotuja] = {
      ritari,   haltia,   kaapio,   hobitti,    karhumies, liskomies, minotauri,   orkki,  goblin,
      gnolli,   jaamies,  kaamio,   velhotar,   velho,     barbaari,  janis,       druidi, kivihirvio,
      amatsoni, mystikko, goblinvelho, ninja,   munkki,    muumio,    otus,        noita,  parantaja,
      kaapiovelho, peikko, rosvo,   samooja,    imp,       tonttu,    feenix,      zombie, sumo};
  // Checks each constant against its own position, not just the set as a whole.
  for (int16_t i = 0; i < rotuja; ++i) EXPECT_EQ(vakiot[i], i);
}

TEST(Rodut, AakkosjarjestysVertaaKoodisivunTavuja) {
  // The order compares raw bytes, so letters with diacritics sort after every plain letter. That
  // puts Jänis before Jäämies (n before ä), Kääpiö after Kivihirviö and Örkki last.
  const std::vector<std::string> odotettu = {
      "Amatsoni", "Barbaari", "Druidi", "Feenix", "Gnolli", "Goblin",
      "Goblinvelho", "Haltia", "Hobitti", "Imp", "Jänis", "Jäämies",
      "Kaamio", "Karhumies", "Kivihirviö", "Kääpiö", "Kääpiövelho", "Liskomies",
      "Minotauri", "Munkki", "Muumio", "Mystikko", "Ninja", "Noita",
      "Otus", "Parantaja", "Peikko", "Ritari", "Rosvo", "Samooja",
      "Sumo", "Tonttu", "Velho", "Velhotar", "Zombie", "Örkki"};
  std::vector<std::string> nimet;
  // rotujarjestys holds race numbers; each is turned into its trimmed name so the order can be
  // compared as text.
  for (const int16_t r : testiluettelot().rotujarjestys) nimet.push_back(testiluettelot().rodut[r].nimi.trimmattu());
  EXPECT_EQ(nimet, odotettu);
}

TEST(Rodut, RodunMaksimi) {
  // Each maximum is dice × sides + bonus, plus kestolisa for Kesto. Kivihirviö's 4d6+6 = 30
  // reaching 36 shows that kestolisa is 6 here, and Zombie's 3d6+12 and Muumio's 5d6 reach the
  // same 36.
  const struct {
    int16_t rotu;
    int k;
    int16_t maksimi;
  } tapaukset[] = {
      {rotunro::tonttu, ominaisuus_nopeus, 44},    // 6 x 6 + 8
      {rotunro::kivihirvio, ominaisuus_kesto, 36},  // 4 x 6 + 6, plus kestolisa
      {rotunro::goblinvelho, ominaisuus_voima, 6},
      {rotunro::zombie, ominaisuus_kesto, 36},
      {rotunro::muumio, ominaisuus_kesto, 36},      // no stored bonus, kestolisa still counts
      {rotunro::feenix, ominaisuus_mana, 27},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(rodunMaksimi(testiluettelot(), t.rotu, t.k), t.maksimi) << t.rotu << " k=" << t.k;
  }
}

TEST(Rodut, HeitotPysyvatNoppienRajoissaIlmanKestolisaa) {
  SkriptattuEsitys esitys;
  Peli peli(testiluettelot(), esitys, 20240517);
  for (int16_t r = 0; r < rotuja; ++r) {
    for (int k = 1; k <= 4; ++k) {
      const Rotu& rotu = testiluettelot().rodut[r];
      // The smallest roll has every die showing 1, so it is dice + bonus. Tonttu's Kesto 1d6+2,
      // for example, starts at 3.
      const int pienin = rotu.noppia[k] + rotu.lisa[k];
      // The roll itself excludes kestolisa, so that is taken off rodunMaksimi for Kesto. Tonttu's
      // Kesto maximum of 14 becomes 8.
      const int suurin = rodunMaksimi(testiluettelot(), r, k) - (k == ominaisuus_kesto ? kestolisa : 0);
      for (int i = 0; i < 200; ++i) {
        const int16_t arvo = heitaOminaisuus(peli, r, k);
        // ASSERT ends the test at the first roll out of range, so one broken race does not flood
        // the output.
        ASSERT_GE(arvo, pienin) << rotu.nimi.trimmattu() << " k=" << k;
        ASSERT_LE(arvo, suurin) << rotu.nimi.trimmattu() << " k=" << k;
      }
    }
  }
}

TEST(Rodut, YhdenNopanHeittoSaavuttaaMolemmatAaripaat) {
  // Minotauri's Nopeus is a bare 1d6 and can be 1; Tonttu's Kesto roll is 1d6+2.
  SkriptattuEsitys esitys;
  Peli peli(testiluettelot(), esitys, 7);
  // Each case gives a race, a trait and the inclusive range that 600 rolls should cover
  // completely.
  const struct {
    int16_t rotu;
    int k;
    int pienin;
    int suurin;
  } tapaukset[] = {{rotunro::minotauri, ominaisuus_nopeus, 1, 6}, {rotunro::tonttu, ominaisuus_kesto, 3, 8}};
  for (const auto& t : tapaukset) {
    // Counts are indexed directly by the rolled value. The largest value possible in these two
    // cases is 8.
    std::array<int, 64> osumat{};
    for (int i = 0; i < 600; ++i) ++osumat[static_cast<std::size_t>(heitaOminaisuus(peli, t.rotu, t.k))];
    // Every value in the range, both ends included, must come up at least once.
    for (int arvo = t.pienin; arvo <= t.suurin; ++arvo) {
      EXPECT_GT(osumat[static_cast<std::size_t>(arvo)], 0) << arvo;
    }
  }
}

}  // namespace
}  // namespace ulvera
