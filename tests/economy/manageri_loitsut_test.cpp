// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/manageri_loitsut.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "magic/loitsukirja.h"
#include "manageri_kehys.h"

namespace ulvera {
namespace {

TEST(Loitsupaikat, ManastaRiippuen) {
  struct Tapaus {
    int16_t mana, taytto, parannus;
  };
  const Tapaus tapaukset[] = {{0, 0, 1},  {12, 0, 1}, {13, 0, 2}, {17, 0, 2},
                              {18, 1, 3}, {23, 1, 3}, {24, 1, 4}, {40, 1, 4}};
  for (const auto& c : tapaukset) {
    EXPECT_EQ(loitsupaikkoja(c.mana, Varustus::Tayta), c.taytto) << c.mana;
    EXPECT_EQ(loitsupaikkoja(c.mana, Varustus::Paranna), c.parannus) << c.mana;
  }
}

// Every value the table can give for a type and division, over many rolls.
TEST(Loitsuarvot, TyypinJaDivisioonanMukaan) {
  struct Tapaus {
    int16_t tyyppi;
    std::array<std::pair<int16_t, int16_t>, 4> valit;  // divisions 1..4
  };
  const Tapaus tapaukset[] = {
      {tyyppi_hyokkays, {{{5, 6}, {3, 5}, {2, 3}, {1, 2}}}},
      {tyyppi_ime_mana, {{{5, 6}, {3, 5}, {2, 3}, {1, 2}}}},
      {tyyppi_suojaus, {{{4, 4}, {3, 4}, {2, 3}, {1, 1}}}},
      {tyyppi_kirous, {{{4, 4}, {3, 4}, {2, 3}, {1, 1}}}},
      {tyyppi_hamays, {{{2, 2}, {1, 2}, {1, 2}, {1, 1}}}},
      {tyyppi_pysaytys, {{{3, 3}, {2, 3}, {2, 3}, {1, 2}}}},
      {tyyppi_poista_taikuus, {{{2, 2}, {2, 2}, {2, 2}, {2, 2}}}},
  };
  Noppa noppa{3};
  for (const auto& c : tapaukset) {
    for (int16_t d = 1; d <= 4; ++d) {
      std::set<int16_t> arvot;
      for (int i = 0; i < 200; ++i) arvot.insert(loitsunArvoDivisioonalle(noppa, c.tyyppi, d));
      const auto [alin, ylin] = c.valit[static_cast<std::size_t>(d - 1)];
      EXPECT_EQ(*arvot.begin(), alin) << c.tyyppi << " " << d;
      EXPECT_EQ(*arvot.rbegin(), ylin) << c.tyyppi << " " << d;
      EXPECT_EQ(arvot.size(), static_cast<std::size_t>(ylin - alin + 1)) << c.tyyppi << " " << d;
    }
  }
}

class Loitsujenosto : public Managerikehys {
 protected:
  int32_t loitsujenHinta(const Gladiaattori& g) const {
    int32_t summa = 0;
    for (int s = 1; s <= maksimiloitsut; ++s) summa += loitsunHinta(peli.luettelot, g.loitsut[s][1]);
    return summa;
  }
  int16_t tyyppi(int16_t loitsu) const { return peli.luettelot.loitsukirja[loitsu].tyyppi; }
};

// Filling gives one spell only above mana 17, paid at 100 kr a point, with a
// starting skill as the mage gives it.
TEST_F(Loitsujenosto, TayttoYksiLoitsuVahvalleManalle) {
  lisaa(paljas("Heikko", 10, 10, 17));
  lisaa(paljas("Vahva", 10, 10, 18));
  aseta(1, 10000);
  opetaLoitsut(peli, t, 1, Varustus::Tayta);
  EXPECT_EQ(glad(1).loitsut[1][1], 0);
  EXPECT_EQ(joukkue().rahat, 10000);
  opetaLoitsut(peli, t, 2, Varustus::Tayta);
  const int16_t loitsu = glad(2).loitsut[1][1];
  ASSERT_NE(loitsu, 0);
  EXPECT_EQ(glad(2).loitsut[2][1], 0);
  EXPECT_EQ(joukkue().rahat, 10000 - loitsunHinta(peli.luettelot, loitsu));
  // 9 + (18 - 10) + 1..11 + the knight's bonus + 10
  const int16_t rotulisa = peli.luettelot.rodut[rotunro::ritari].loitsulisa[tyyppi(loitsu)];
  EXPECT_GE(glad(2).loitsut[1][2], 28 + rotulisa);
  EXPECT_LE(glad(2).loitsut[1][2], 38 + rotulisa);
}

// Upgrading keeps the spells known and fills the rest, each of a new type; the
// catalogue lacks confusion of value 1, which division 4 asks for, so such a draw
// is made again before any money changes hands and no slot is left empty.
TEST_F(Loitsujenosto, ParannusTayttaaTiiviistiEriTyypein) {
  ASSERT_EQ(loitsuTyypilla(peli.luettelot, tyyppi_hamays, 1), 0);
  for (int16_t divisioona = 1; divisioona <= 4; ++divisioona) {
    for (uint32_t siemen = 1; siemen <= 100; ++siemen) {
      SCOPED_TRACE(testing::Message() << divisioona << " " << siemen);
      joukkue().lkm = 0;
      Gladiaattori g = paljas("Velho", 10, 10, 30);
      g.loitsut[1] = {0, 1, 50};
      lisaa(g);
      aseta(divisioona, 100000);
      peli.noppa.kylva(siemen);
      opetaLoitsut(peli, t, 1, Varustus::Paranna);
      EXPECT_EQ(glad(1).loitsut[1], (std::array<int16_t, 3>{0, 1, 50}));
      std::set<int16_t> tyypit;
      for (int16_t s = 1; s <= maksimiloitsut; ++s) {
        ASSERT_NE(glad(1).loitsut[s][1], 0) << s;
        tyypit.insert(tyyppi(glad(1).loitsut[s][1]));
      }
      EXPECT_EQ(tyypit.size(), 4U);
      EXPECT_EQ(joukkue().rahat, 100000 - loitsujenHinta(glad(1)) + loitsunHinta(peli.luettelot, 1));
    }
  }
}

// Division 4 draws confusion (type 4) for about one slot in eleven: those draws
// cost nothing and end in another spell.
TEST_F(Loitsujenosto, PuuttuvaLoitsuArvotaanIlmaiseksiUudelleen) {
  int hamayksia = 0;
  for (uint32_t siemen = 1; siemen <= 200; ++siemen) {
    joukkue().lkm = 0;
    lisaa(paljas("Velho", 10, 10, 18));
    aseta(4, 1000);
    peli.noppa.kylva(siemen);
    Noppa kopio = peli.noppa;
    if (kopio.noppa(loitsutyyppeja) == tyyppi_hamays) ++hamayksia;
    opetaLoitsut(peli, t, 1, Varustus::Tayta);
    const int16_t loitsu = glad(1).loitsut[1][1];
    ASSERT_NE(loitsu, 0) << siemen;
    EXPECT_NE(tyyppi(loitsu), tyyppi_hamays);
    EXPECT_EQ(joukkue().rahat, 1000 - loitsunHinta(peli.luettelot, loitsu)) << siemen;
  }
  EXPECT_GT(hamayksia, 0);
}

// Short of money the step stops: the slot stays empty and later slots are not tried.
TEST_F(Loitsujenosto, RahatLoppuvat) {
  lisaa(paljas("Velho", 10, 10, 30));
  aseta(1, 199);  // every spell costs at least 200 kr in division 1
  opetaLoitsut(peli, t, 1, Varustus::Paranna);
  for (int16_t s = 1; s <= maksimiloitsut; ++s) EXPECT_EQ(glad(1).loitsut[s][1], 0);
  EXPECT_EQ(joukkue().rahat, 199);
}

}  // namespace
}  // namespace ulvera
