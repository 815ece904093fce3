// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/nimet.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "races/rodut.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

// Builds sets and counts of the trimmed names in the catalogue's name lists, and checks that new
// names are drawn from those lists. nimijoukko and toistuvat both skip slot 0, which the first
// test requires to be blank, and trim every entry before using it. The list tests check sizes,
// entries at known positions and the exact set of repeated names. The UusiNimi tests call uusiNimi
// on the fixture's peli many times. For elf-like races each name must split into a known prefix
// followed by a known suffix; for other races it must be a whole entry of that race's own list.
template <std::size_t N>
std::set<std::string> nimijoukko(const std::array<Teksti<20>, N>& lista) {
  std::set<std::string> nimet;
  for (std::size_t i = 1; i < N; ++i) nimet.insert(lista[i].trimmattu());
  return nimet;
}

// Names that occur more than once, with their counts.
template <std::size_t N>
std::map<std::string, int> toistuvat(const std::array<Teksti<20>, N>& lista) {
  std::map<std::string, int> maarat;
  // Counting starts at 1, so the blank slot 0 is not counted. In the dwarf list Thjófr at 62 and
  // 63 reaches 2 and survives the erase below, while every name used once is dropped.
  for (std::size_t i = 1; i < N; ++i) ++maarat[lista[i].trimmattu()];
  std::erase_if(maarat, [](const auto& pari) { return pari.second < 2; });
  return maarat;
}

TEST(Nimilistat, PituudetJaMerkinnatTunnetuillaPaikoilla) {
  const Nimilistat& l = testiluettelot().nimilistat;
  // The sizes include the blank slot 0, so the usable entries are 1..45, 1..36, 1..73 and 1..584.
  // The last spot checks below sit at those top indices.
  EXPECT_EQ(l.haltia_alut.size(), 46U);
  EXPECT_EQ(l.haltia_loput.size(), 37U);
  EXPECT_EQ(l.kaapionimet.size(), 74U);
  EXPECT_EQ(l.yleisnimet.size(), 585U);

  // Each case holds a reference into the catalogue and the expected text, so the loop checks the
  // stored entries themselves.
  const struct {
    const Teksti<20>& merkinta;
    const char* nimi;
  } tapaukset[] = {
      {l.haltia_alut[1], "Aear"},       {l.haltia_alut[11], "Cú"},         {l.haltia_alut[12], "Curunír"},
      {l.haltia_alut[31], "Lar"},       {l.haltia_alut[32], "Ithil"},      {l.haltia_alut[45], "Waith"},
      {l.haltia_loput[1], "adan"},      {l.haltia_loput[16], "dring"},     {l.haltia_loput[28], "mîr"},
      {l.haltia_loput[29], "n"},        {l.haltia_loput[36], "vagor"},     {l.kaapionimet[1], "Andvari"},
      {l.kaapionimet[24], "Flói"},      {l.kaapionimet[62], "Thjófr"},     {l.kaapionimet[63], "Thjófr"},
      {l.kaapionimet[64], "Thorinn"},   {l.kaapionimet[73], "Vitr"},       {l.yleisnimet[1], "Abbey"},
      {l.yleisnimet[2], "Ace"},         {l.yleisnimet[47], "Duke"},        {l.yleisnimet[113], "Chapman"},
      {l.yleisnimet[129], "Abbot"},     {l.yleisnimet[130], "Ace"},        {l.yleisnimet[583], "Young"},
      {l.yleisnimet[584], "Youngman"},
  };
  for (const auto& t : tapaukset) EXPECT_EQ(t.merkinta.trimmattu(), t.nimi);
  // Takes slot 0 of each of the four lists; all of them must trim to nothing.
  for (const auto* lista : {&l.haltia_alut[0], &l.haltia_loput[0], &l.kaapionimet[0], &l.yleisnimet[0]}) {
    EXPECT_EQ(lista->trimmattu(), "");
  }
}

TEST(Nimilistat, VainLuetellutNimetToistuvat) {
  const Nimilistat& l = testiluettelot().nimilistat;
  EXPECT_TRUE(toistuvat(l.haltia_alut).empty());
  EXPECT_TRUE(toistuvat(l.haltia_loput).empty());
  // The dwarf list repeats exactly one name, which is why ArvontaKayttaaKokoListaa expects 72
  // distinct names from 73 entries.
  EXPECT_EQ(toistuvat(l.kaapionimet), (std::map<std::string, int>{{"Thjófr", 2}}));
  // For example Ace sits at 2 and again at 130, matching the spot checks above.
  EXPECT_EQ(toistuvat(l.yleisnimet), (std::map<std::string, int>{{"Ace", 2},
                                                                  {"Conner", 2},
                                                                  {"Crane", 2},
                                                                  {"Drake", 2},
                                                                  {"Powell", 2},
                                                                  {"Raven", 2},
                                                                  {"Underwood", 2}}));
}

class UusiNimi : public ::testing::Test, public Testipeli<4242> {
 protected:
};

TEST_F(UusiNimi, HaltiamaisetRodutSaavatYhdyssanan) {
  const Nimilistat& l = testiluettelot().nimilistat;
  const std::set<std::string> alut = nimijoukko(l.haltia_alut);
  const std::set<std::string> loput = nimijoukko(l.haltia_loput);
  // These three races are expected to get compound names rather than whole list entries.
  for (const int16_t rotu : {rotunro::haltia, rotunro::druidi, rotunro::samooja}) {
    for (int i = 0; i < 300; ++i) {
      const std::string nimi = uusiNimi(peli, rotu).trimmattu();
      // A space would show that two separate words were produced rather than one joined name.
      ASSERT_EQ(nimi.find(' '), std::string::npos) << nimi;
      bool jaettavissa = false;
      // Tries every split point that leaves both parts non-empty. "Aearadan", for example, splits
      // at 4 into the prefix "Aear" and the suffix "adan". The split is by bytes, so a cut inside
      // a multibyte letter such as ú simply matches no set entry.
      for (std::size_t raja = 1; raja < nimi.size(); ++raja) {
        // Once a split has matched, the || skips the remaining lookups.
        jaettavissa = jaettavissa || (alut.count(nimi.substr(0, raja)) && loput.count(nimi.substr(raja)));
      }
      EXPECT_TRUE(jaettavissa) << rotu << ": " << nimi;
    }
  }
}

TEST_F(UusiNimi, KaapiotJaMuutOmistaListoistaan) {
  const Nimilistat& l = testiluettelot().nimilistat;
  const std::set<std::string> kaapiot = nimijoukko(l.kaapionimet);
  const std::set<std::string> yleiset = nimijoukko(l.yleisnimet);
  const struct {
    int16_t rotu;
    const std::set<std::string>& lista;
  } tapaukset[] = {
      {rotunro::kaapio, kaapiot},   {rotunro::kaapiovelho, kaapiot}, {rotunro::tonttu, yleiset},
      {rotunro::ritari, yleiset},   {rotunro::goblinvelho, yleiset}, {rotunro::sumo, yleiset},
  };
  for (const auto& t : tapaukset) {
    for (int i = 0; i < 200; ++i) {
      const std::string nimi = uusiNimi(peli, t.rotu).trimmattu();
      // Exact membership of the trimmed name, so any added word, prefix or suffix fails the check.
      EXPECT_TRUE(t.lista.count(nimi)) << t.rotu << ": " << nimi;
    }
  }
}

TEST_F(UusiNimi, ArvontaKayttaaKokoListaa) {
  // Both ends of the dwarf list come up: the draw is noppa(73) over entries 1..73.
  std::set<std::string> nahdyt;
  // 3000 draws over 73 slots leave the fixed-sequence run almost no room to miss an entry, so a
  // missing name points to a narrowed draw range.
  for (int i = 0; i < 3000; ++i) nahdyt.insert(uusiNimi(peli, rotunro::kaapio).trimmattu());
  EXPECT_EQ(nahdyt.size(), 72U);  // 73 entries, one name twice
}

}  // namespace
}  // namespace ulvera
