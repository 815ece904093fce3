// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A league of sixteen named teams laid out as a new game lays them out (teams 1..4
// in division 4, 13..16 in division 1, a higher index standing higher), empty until
// a test adds gladiators.

#include <gtest/gtest.h>

#include <string>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {

class Tilastokehys : public ::testing::Test, public Testipeli<1> {
 protected:
  void SetUp() override {
    for (int16_t t = 1; t <= joukkueita; ++t) {
      Joukkue& j = peli.maailma.joukkueet[t];
      j.nimi.aseta("Joukkue " + std::to_string(t));
      j.divisioona = static_cast<int16_t>(4 - (t - 1) / 4);
      j.sija = static_cast<int16_t>(4 - (t - 1) % 4);
    }
  }

  Gladiaattori& lisaa(int16_t joukkue, const std::string& nimi, int16_t rotu = 2) {
    Joukkue& j = peli.maailma.joukkueet[joukkue];
    Gladiaattori& g = j.gladiaattorit[++j.lkm];
    g.nimi.aseta(nimi);
    g.rotu = rotu;
    return g;
  }

  // The one page shown: its title and text.
  const SkriptattuEsitys::Tapahtuma& sivu() const {
    EXPECT_EQ(esitys.tapahtumat.size(), 1U);
    EXPECT_EQ(esitys.tapahtumat.back().laji, SkriptattuEsitys::Laji::Sivu);
    return esitys.tapahtumat.back();
  }
};

}  // namespace ulvera
