// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/merkisto.h"

#include <gtest/gtest.h>

#include "core/kiintea_teksti.h"

namespace ulvera {
namespace {

// Each of these letters, the euro sign included, becomes a single byte, and cp1252Utf8 turns those
// bytes back into the same UTF-8 text.
TEST(Merkisto, SuomalaisetKirjaimetYhdellaTavulla) {
  const auto tavut = utf8Cp1252("ÄÖÅäöå€");
  ASSERT_TRUE(tavut.has_value());
  EXPECT_EQ(*tavut, "\xC4\xD6\xC5\xE4\xF6\xE5\x80");
  EXPECT_EQ(cp1252Utf8(*tavut), "ÄÖÅäöå€");
}

// A character with no single-byte form, such as Cyrillic or an emoji, makes the strict conversion
// return no value; the replacing variant puts "?" there and keeps the rest.
TEST(Merkisto, TallentumatonMerkkiHavaitaan) {
  EXPECT_FALSE(utf8Cp1252("Зорро").has_value());
  EXPECT_FALSE(utf8Cp1252("Ulf 😀").has_value());
  EXPECT_EQ(utf8Cp1252Korvaten("AЖb"), "A?b");
}

// A lead byte cut off at the end, or a byte that cannot start a sequence, decodes to U+FFFD and
// decoding goes on with the next character.
TEST(Merkisto, RikkinainenUtf8EiKaadaOhjelmaa) {
  EXPECT_EQ(utf8Merkit("a\xC3"), (std::u32string{U'a', U'\uFFFD'}));
  EXPECT_EQ(utf8Merkit("\xFF" "b"), (std::u32string{U'\uFFFD', U'b'}));
}

// Teksti<N> counts characters, not bytes: it keeps the first N, pads with spaces to N and stores
// each letter as one byte.
TEST(KiinteaTeksti, TaytetaanJaLeikataan) {
  Teksti<16> nimi("Jäämiesten Joukko ja muut");
  EXPECT_EQ(nimi.trimmattu(), "Jäämiesten Joukk");
  Teksti<20> lyhyt("Örkki");
  EXPECT_EQ(lyhyt.taytetty(), "Örkki               ");
  EXPECT_EQ(lyhyt.tavut()[0], '\xD6');
  EXPECT_EQ(Teksti<20>{}.trimmattu(), "");
  EXPECT_TRUE(Teksti<16>::voiTallentaa("Ääliöt"));
  EXPECT_FALSE(Teksti<16>::voiTallentaa("Ωmega"));
}

}  // namespace
}  // namespace ulvera
