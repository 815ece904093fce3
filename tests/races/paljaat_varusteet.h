// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every newcomer, recruit or hero, starts with the same bare equipment.

#include <gtest/gtest.h>

#include "core/tietueet.h"

namespace ulvera {

inline void odotaPaljaatVarusteet(const Gladiaattori& g) {
  EXPECT_EQ(g.lahiase_laji, 0);
  EXPECT_EQ(g.lahiase, 1);
  EXPECT_EQ(g.heittoase_laji, 5);
  EXPECT_EQ(g.heittoase, 0);
  EXPECT_EQ(g.ammukset, 20);
  EXPECT_EQ(g.panssari, 0);
}

}  // namespace ulvera
