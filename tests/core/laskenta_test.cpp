// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/laskenta.h"

#include <gtest/gtest.h>

namespace ulvera {
namespace {

// Halves go to the even neighbour on both signs (2.5 to 2, -1.5 to -2, ±0.5 to 0), while 2.51 and
// 7.49 round to the nearest integer as usual.
TEST(Laskenta, PyoristysPuolikkaatParilliseen) {
  struct Tapaus {
    double arvo;
    int32_t odotettu;
  };
  // 25 * 0.9 lands on the half 22.5 and goes to the even 22, and 205 * 0.9 on 184.5 goes to 184.
  const Tapaus tapaukset[] = {{25 * 0.9, 22}, {205 * 0.9, 184}, {0.5, 0}, {1.5, 2},  {2.5, 2},
                              {2.51, 3},      {-0.5, 0},        {-1.5, -2}, {-2.5, -2}, {7.49, 7}};
  for (const auto& t : tapaukset) EXPECT_EQ(pyorista(t.arvo), t.odotettu) << t.arvo;
}

// kasvata stops at the int16_t maximum 32767 instead of wrapping, for a step of one or of five;
// below the cap it adds plainly, so 3 + 2 gives 5.
TEST(Laskenta, LaskuriPysahtyyYlarajaan) {
  int16_t laskuri = 32766;
  kasvata(laskuri);
  EXPECT_EQ(laskuri, 32767);
  kasvata(laskuri);
  EXPECT_EQ(laskuri, 32767);
  kasvata(laskuri, 5);
  EXPECT_EQ(laskuri, 32767);
  int16_t pieni = 3;
  kasvata(pieni, 2);
  EXPECT_EQ(pieni, 5);
}

}  // namespace
}  // namespace ulvera
