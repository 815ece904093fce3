// SPDX-License-Identifier: GPL-3.0-or-later
// A saved file read back and saved again gives the same bytes, and no damaged
// file, however broken, crashes the loader or lets an invalid world in.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "kulku/maailman_tarkistus.h"
#include "kulku/tallennus.h"
#include "kulku/tallennus_koodaus.h"
#include "peli/lomakkeen_valinta.h"
#include "tallennus_kehys.h"

namespace ulvera {
namespace {

Tallennusdata pelatunPelinTiedosto() {
  SkriptattuEsitys esitys;
  Peli peli{testiluettelot(), esitys, 5};
  pelaaKuukausia(peli, esitys, 4);
  return tallennuskuva(peli.maailma);
}

TEST(TallennuksenKestavyys, TallennusLuettunaJaUudelleenTallennettunaOnTavulleenSama) {
  const Tallennusdata ensimmainen = pelatunPelinTiedosto();
  ASSERT_EQ(ensimmainen.size(), tallennuksen_koko);
  const std::optional<Maailma> luettu = puraTallennus(testiluettelot(), ensimmainen);
  ASSERT_TRUE(luettu.has_value());
  EXPECT_EQ(koodaaTallennus(*luettu), ensimmainen);
}

TEST(TallennuksenKestavyys, RikotutTiedostotHylataanTaiNeOvatEhjia) {
  const Tallennusdata alkuperainen = pelatunPelinTiedosto();
  std::mt19937 arpa(2026);
  const std::string polku = ::testing::TempDir() + "kestavyys.UL5";
  int hylattyja = 0;
  int luettuja = 0;
  for (int kierros = 0; kierros < 3000; ++kierros) {
    Tallennusdata rikottu = alkuperainen;
    switch (kierros % 4) {
      case 0:  // cut short
        rikottu.resize(arpa() % rikottu.size());
        break;
      case 1:  // grown longer
        rikottu.resize(rikottu.size() + 1 + arpa() % 64, static_cast<uint8_t>(arpa()));
        break;
      default: {  // a few bytes changed anywhere
        const int muutoksia = 1 + static_cast<int>(arpa() % 16);
        for (int i = 0; i < muutoksia; ++i) rikottu[arpa() % rikottu.size()] = static_cast<uint8_t>(arpa());
      }
    }
    const std::optional<Maailma> tulos = puraTallennus(testiluettelot(), rikottu);
    if (!tulos) {
      ++hylattyja;
      continue;
    }
    ++luettuja;
    // What was let in must be a world the game can run: loaded the way a player loads
    // it, shown on the screen, and every gladiator's sheet drawn.
    ASSERT_TRUE(onMahdollinenMaailma(testiluettelot(), *tulos)) << kierros;
    ASSERT_TRUE(kirjoitaTallennus(polku, rikottu));
    SkriptattuEsitys esitys;
    Peli peli{testiluettelot(), esitys, 1};
    esitys.tiedostot = {polku};
    ASSERT_TRUE(avaa(peli)) << kierros;
    for (int16_t t = 1; t <= joukkueita; ++t) {
      const Joukkue& j = peli.maailma.joukkueet[t];
      ASSERT_LE(j.lkm + j.varatut, maksimijoukkue);
      for (int16_t g = 1; g <= j.lkm; ++g) naytaLomake(peli, t, g);
    }
  }
  EXPECT_EQ(hylattyja + luettuja, 3000);
  EXPECT_GT(hylattyja, 1500);  // every wrong length at least
}

// The extremes a damaged or hostile file puts into a field: the ends of a word and
// of a long, and floats that are no numbers or far out of range.
void kirjoitaSana(Tallennusdata& d, std::size_t kohta, uint16_t arvo) {
  d[kohta] = static_cast<uint8_t>(arvo);
  d[kohta + 1] = static_cast<uint8_t>(arvo >> 8);
}

std::vector<Tallennusdata> aarirajat(const Tallennusdata& alkuperainen) {
  constexpr std::array<uint16_t, 3> sanat = {0x8000, 0xFFFF, 0x7FFF};  // -32768, -1, 32767
  // Near 2^31, -2^31, NaN and infinity as the 32-bit money and float fields take them.
  constexpr std::array<uint32_t, 4> pitkat = {0x7FFFFFB0, 0x80000000, 0x7FC00000, 0x7F800000};
  constexpr std::size_t rahat = 28;
  constexpr std::array<std::size_t, 2> liukuluvut = {276, 288};  // lajittelu, moraali
  std::vector<Tallennusdata> tulos;
  const auto muutettu = [&](std::size_t kohta, uint32_t arvo, bool pitka) {
    tulos.push_back(alkuperainen);
    kirjoitaSana(tulos.back(), kohta, static_cast<uint16_t>(arvo));
    if (pitka) kirjoitaSana(tulos.back(), kohta + 2, static_cast<uint16_t>(arvo >> 16));
  };
  for (const std::size_t tietue : {0, 2, 16, 20, 22}) {  // a team, a pool carrier, the list, the state
    const std::size_t alku = tietue * tietueen_koko;
    for (std::size_t kohta = alku; kohta < alku + tietueen_koko; kohta += 2) {
      for (const uint16_t arvo : sanat) muutettu(kohta, arvo, false);
    }
    std::vector<std::size_t> pitkienPaikat = {alku + rahat};
    for (std::size_t paikka = 0; paikka < 10; ++paikka) {
      for (const std::size_t kentta : liukuluvut) pitkienPaikat.push_back(alku + 34 + gladiaattorin_koko * paikka + kentta);
    }
    for (const std::size_t kohta : pitkienPaikat) {
      for (const uint32_t arvo : pitkat) muutettu(kohta, arvo, true);
    }
  }
  return tulos;
}

// Each field of a played game's file at its extremes, one at a time: the file is
// refused, or its world passes the checks, writes back as it was read, and plays a
// month of the game keeping every rule.
TEST(TallennuksenKestavyys, KenttaKerrallaanAarirajoilla) {
  const Luettelot& l = testiluettelot();
  const Tallennusdata alkuperainen = pelatunPelinTiedosto();
  const std::optional<Maailma> perus = puraTallennus(l, alkuperainen);
  ASSERT_TRUE(perus.has_value());
  const Tallennusdata perusTavuina = koodaaTallennus(*perus);
  const std::string polku = ::testing::TempDir() + "aarirajat.UL5";
  int tiedostoja = 0;
  int hylattyja = 0;
  int erilaisia = 0;
  int pelattuja = 0;
  for (const Tallennusdata& rikottu : aarirajat(alkuperainen)) {
    ++tiedostoja;
    const std::optional<Maailma> tulos = puraTallennus(l, rikottu);
    if (!tulos) {
      ++hylattyja;
      continue;
    }
    // The carriers' meaningless fields are read as nothing and written as zeros;
    // what was read writes back the same.
    const Tallennusdata uudelleen = koodaaTallennus(*tulos);
    ASSERT_EQ(koodaaTallennus(*puraTallennus(l, uudelleen)), uudelleen) << tiedostoja;
    if (uudelleen == perusTavuina) continue;  // a field the game never reads: the same game
    // A month of play takes long; every eighth different world plays one.
    if (++erilaisia % 8 != 1) continue;
    ++pelattuja;
    ASSERT_TRUE(kirjoitaTallennus(polku, rikottu));
    SkriptattuEsitys esitys;
    Peli peli{l, esitys, 1};
    ASSERT_TRUE(avaaPolusta(peli, polku)) << tiedostoja;
    const Tietokoneet tietokoneet = tietokoneidenJoukkueet(peli.maailma);
    pelaaKuukausiPikakierroksin(peli, esitys);
    const std::vector<Rikkomus> rikkomukset = etsiRikkomukset(l, peli.maailma, &tietokoneet);
    ASSERT_TRUE(rikkomukset.empty()) << tiedostoja << ": " << rikkomukset.front().teksti;
  }
  RecordProperty("tiedostoja", tiedostoja);
  RecordProperty("hylattyja", hylattyja);
  RecordProperty("erilaisia", erilaisia);
  RecordProperty("pelattuja", pelattuja);
  EXPECT_GT(hylattyja, 0);
  EXPECT_GT(pelattuja, 0);
}

}  // namespace
}  // namespace ulvera
