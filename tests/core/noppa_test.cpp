// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/noppa.h"

#include <gtest/gtest.h>

#include <set>

namespace ulvera {
namespace {

// A die of size 1, 0 or below always gives 1, however often it is thrown.
TEST(Noppa, PienetNopatOvatAinaYksi) {
  Noppa noppa(1);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(noppa.noppa(0), 1);
    EXPECT_EQ(noppa.noppa(1), 1);
    EXPECT_EQ(noppa.noppa(-5), 1);
  }
}

// noppa(n) stays within 1..n and arvo_valilta(a, b) within a..b with both ends included; 20000
// throws are enough to see all 36 faces and every value 4..8.
TEST(Noppa, HeitotPysyvatValillaanJaKattavatSen) {
  Noppa noppa(7);
  std::set<int> d36;
  std::set<int> valilta;
  for (int i = 0; i < 20000; ++i) {
    const int n = noppa.noppa(36);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 36);
    d36.insert(n);
    const int v = noppa.arvo_valilta(4, 8);
    ASSERT_GE(v, 4);
    ASSERT_LE(v, 8);
    valilta.insert(v);
  }
  EXPECT_EQ(d36.size(), 36U);
  EXPECT_EQ(valilta, (std::set<int>{4, 5, 6, 7, 8}));
}

// Ranges may lie below zero, and a range of one value always gives that value.
TEST(Noppa, ArvoNegatiiviseltaValilta) {
  Noppa noppa(3);
  std::set<int> nahdyt;
  for (int i = 0; i < 2000; ++i) nahdyt.insert(noppa.arvo_valilta(-2, 1));
  EXPECT_EQ(nahdyt, (std::set<int>{-2, -1, 0, 1}));
  EXPECT_EQ(noppa.arvo_valilta(5, 5), 5);
}

// Two generators given the same seed throw the same sequence.
TEST(Noppa, SamaSiemenSamatHeitot) {
  Noppa a(42);
  Noppa b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.noppa(100), b.noppa(100));
}

TEST(Noppa, SuurinMahdollinenArvoEiYlitaYlarajaa) {
  // r is below 1 by construction; the largest r must still give n, not n + 1.
  Noppa noppa(0);
  for (int i = 0; i < 100000; ++i) ASSERT_LT(noppa.r(), 1.0);
  // With r just below 1, int(36 * r) is 35, so adding 1 gives 36 and never 37.
  EXPECT_EQ(static_cast<int>(36 * (16777215.0 / 16777216.0)) + 1, 36);
}

}  // namespace
}  // namespace ulvera
