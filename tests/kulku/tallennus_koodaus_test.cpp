// SPDX-License-Identifier: GPL-3.0-or-later
// The save file's bytes: the exact layout of the fields, a played world that
// comes back whole, and only a file of the right length decoded.

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/cup_polku.h"
#include "core/kaikkien_aikojen.h"
#include "kulku/tallennus_koodaus.h"
#include "tallennus_kehys.h"

namespace ulvera {
namespace {

// Records are counted from 1: record 1 starts at byte 0, and record 17 starts at 16 ×
// tietueen_koko.
constexpr std::size_t joukkueen_alku(int t) { return tietueen_koko * static_cast<std::size_t>(t - 1); }
// Gladiator slots follow a 34-byte record header and are counted from 0. For example,
// paikan_alku(1, 2) = 34 + 2 × gladiaattorin_koko.
constexpr std::size_t paikan_alku(int tietue, int paikka) {
  return tietueen_koko * static_cast<std::size_t>(tietue - 1) + 34 + gladiaattorin_koko * static_cast<std::size_t>(paikka);
}

// Reads a little-endian word, low byte first; the cast to int16_t gives the sign, so 0xFF 0xFF
// reads as -1.
int16_t sana(const Tallennusdata& d, std::size_t kohta) {
  return static_cast<int16_t>(d[kohta] | d[kohta + 1] << 8);
}
// Reads an unsigned 32-bit little-endian value. Callers cast it to int32_t for money or compare it
// with a float's bit pattern.
uint32_t pitka(const Tallennusdata& d, std::size_t kohta) {
  uint32_t arvo = 0;
  for (std::size_t i = 0; i < 4; ++i) arvo |= static_cast<uint32_t>(d[kohta + i]) << (8 * i);
  return arvo;
}

// The length does not depend on content: even the bare small world encodes to 70012 bytes.
TEST(TallennusKoodaus, TiedostoOn70012Tavua) {
  EXPECT_EQ(koodaaTallennus(pieniMaailma()).size(), 70012U);
}

TEST(TallennusKoodaus, KentatOvatPaikoillaanPienenaPaanaJaSarakkeittain) {
  Maailma m = pieniMaailma();
  Joukkue& j1 = m.joukkueet[1];
  j1.nimi.aseta("Ääliöt");
  j1.rahat = -123456;
  j1.cup[3][2] = 2;
  Gladiaattori& g = j1.gladiaattorit[2];
  g.kyky[2][5] = 77;    // parry of the bow
  g.kokemus[1][7] = 3;  // dodge marks
  g.loitsut[4][2] = 61;
  g.vaikutus[6][3] = 2;
  g.moraali = -2.5F;
  m.joukkueet[16].tappioita = 999;

  const Tallennusdata d = koodaaTallennus(m);
  // The name is stored as one Latin-1 byte per letter (Ä 0xC4, ä 0xE4, ö 0xF6). It starts at byte
  // 2 and is padded with spaces up to byte 18.
  const std::vector<uint8_t> nimi = {0xC4, 0xE4, 'l', 'i', 0xF6, 't'};
  EXPECT_TRUE(std::equal(nimi.begin(), nimi.end(), d.begin() + 2));
  for (std::size_t i = 2 + nimi.size(); i < 18; ++i) EXPECT_EQ(d[i], ' ');
  EXPECT_EQ(static_cast<int32_t>(pitka(d, 28)), -123456);
  // In a two-index array the first index runs fastest, with a stride equal to that index's count.
  // cup[3][2] is word 5 × 2 + 3 = 13 after byte 2968; kyky[2][5] is word 3 × 5 + 2.
  EXPECT_EQ(sana(d, 2968 + 2 * (5 * 2 + 3)), 2);
  const std::size_t glad = paikan_alku(1, 2);
  EXPECT_EQ(sana(d, glad + 26 + 2 * (3 * 5 + 2)), 77);
  EXPECT_EQ(sana(d, glad + 74 + 2 * (3 * 7 + 1)), 3);
  EXPECT_EQ(sana(d, glad + 146 + 2 * (5 * 2 + 4)), 61);
  EXPECT_EQ(sana(d, glad + 176 + 2 * (11 * 3 + 6)), 2);
  // The float is stored as its IEEE bits, so the test compares bit patterns rather than values.
  EXPECT_EQ(pitka(d, glad + 288), std::bit_cast<uint32_t>(-2.5F));
  EXPECT_EQ(sana(d, joukkueen_alku(16) + 3042), 999);
}

TEST(TallennusKoodaus, KantajatPitavatPoolinListanJaTilanJaMuutaOnNollaa) {
  Maailma m = pieniMaailma();
  m.varvattavia = 7;
  m.varvattavat[7].rotu = 35;
  m.varvattavat[20].rotu = 34;
  m.kaikkien_aikojen[6].kaadot = 41;
  m.varvays = 1;
  m.tarjousvuoro = 9;
  m.tarjouskierros = 2;
  m.vaikeus = vaikeus_helppo;
  m.vuosi = 1234;
  m.kuukausi = 12;
  m.nykyjoukkue = 2;
  m.nykyglad = 3;
  m.kuukauden_rotu = 17;
  m.kuukauden_tarjoukset = {0, 10, 9, 8, 7, 6, 5, 4};

  Tallennusdata d = koodaaTallennus(m);
  // Record 17, the first carrier, holds varvattavia in the word where a team record keeps lkm.
  EXPECT_EQ(sana(d, joukkueen_alku(17) + 24), 7);  // varvattavia in carrier 1's lkm
  // Five pool entries go to each carrier, in slots 1 to 5. Entry 7 lands in record 18, slot 2;
  // entry 20 lands in record 20, slot 5. The all-time list follows the same scheme from record 21.
  EXPECT_EQ(sana(d, paikan_alku(18, 2) + 4), 35);  // pool entry 7: carrier 2, slot 2
  EXPECT_EQ(sana(d, paikan_alku(20, 5) + 4), 34);
  EXPECT_EQ(sana(d, paikan_alku(22, 1) + 268), 41);  // list entry 6: carrier 2, slot 1

  const std::size_t tila = joukkueen_alku(23);
  // Pairs of (offset in the state record, expected word); vaikeus_helppo is written as -1.
  const std::vector<std::pair<std::size_t, int16_t>> sanat = {
      {448, 1}, {450, 9}, {452, 2}, {454, -1}, {460, 1234}, {462, 12}, {464, 2}, {466, 3}, {470, 17}};
  for (const auto& [kohta, arvo] : sanat) EXPECT_EQ(sana(d, tila + kohta), arvo) << kohta;
  // The month's bids sit every 6 bytes from offset 360; the values 10 down to 4 are the ones set
  // above.
  for (std::size_t i = 1; i <= 7; ++i) EXPECT_EQ(sana(d, tila + 354 + 6 * i), 11 - static_cast<int16_t>(i));

  // With the state words cleared the state carrier is all zeros, its name included.
  for (const auto& [kohta, arvo] : sanat) d[tila + kohta] = d[tila + kohta + 1] = 0;
  for (std::size_t i = 1; i <= 7; ++i) d[tila + 354 + 6 * i] = d[tila + 355 + 6 * i] = 0;
  // Once the known words are zeroed, the whole state record must be zero, which proves the encoder
  // writes nothing else there.
  for (std::size_t i = 0; i < tietueen_koko; ++i) ASSERT_EQ(d[tila + i], 0) << i;
  // A pool carrier's name, slot 0 and slots 6..9 are zeros too.
  for (std::size_t i = 2; i < 18; ++i) EXPECT_EQ(d[joukkueen_alku(18) + i], 0);
  for (std::size_t i = 0; i < gladiaattorin_koko; ++i) {
    ASSERT_EQ(d[paikan_alku(18, 0) + i], 0);
    ASSERT_EQ(d[paikan_alku(18, 6) + i], 0);
  }
}

TEST(TallennusKoodaus, PelattuMaailmaPalaaSamana) {
  SkriptattuEsitys esitys;
  Peli peli{testiluettelot(), esitys, 5};
  pelaaKuukausia(peli, esitys, 4);
  Maailma& m = peli.maailma;
  ASSERT_EQ(m.kuukausi, 5);
  // Spells known and acting, which a month end would clear, must survive as well.
  Gladiaattori& g = m.joukkueet[3].gladiaattorit[1];
  g.loitsut[2] = {0, 46, 55};
  g.vaikutus[5] = {0, 40, 7, 2};
  g.lajittelu = 0.375F;
  paivitaKaikkienAikojen(m);
  tallennaCuppolku(m);

  // puraKentat decodes the fields without a world check, so the expected value is
  // tallennettavaOsa, the part of the world a file keeps.
  const auto purettu = puraKentat(koodaaTallennus(m));
  ASSERT_TRUE(purettu.has_value());
  EXPECT_EQ(*purettu, tallennettavaOsa(m));
  // The Latin-1 bytes decode back to the original text, with the trailing padding trimmed.
  EXPECT_EQ(purettu->joukkueet[1].nimi.trimmattu(), "Ääliöt");
}

TEST(TallennusKoodaus, VaaranPituinenTiedostoHylataan) {
  const Tallennusdata d = koodaaTallennus(pieniMaailma());
  ASSERT_TRUE(puraKentat(d).has_value());
  // The lengths tried are empty, one byte short, and one whole record short; each must be refused
  // on length alone.
  for (const std::size_t pituus : {std::size_t{0}, d.size() - 1, d.size() - tietueen_koko}) {
    EXPECT_FALSE(puraKentat(std::span{d.data(), pituus}).has_value()) << pituus;
  }
  Tallennusdata pidempi = d;
  pidempi.push_back(0);
  EXPECT_FALSE(puraKentat(pidempi).has_value());
}

}  // namespace
}  // namespace ulvera
