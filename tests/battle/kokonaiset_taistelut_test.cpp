// SPDX-License-Identifier: GPL-3.0-or-later
// Whole battles between two computer teams, many seeds: every battle is decided,
// and no step breaks the arena's invariants.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "battle/areena.h"
#include "battle/vuorot.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "satunnaiset_joukkueet.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

void tarkistaInvariantit(const Maailma& m, uint32_t siemen) {
  std::set<std::pair<int, int>> seisovat;
  for (int16_t t = 1; t <= 2; ++t) {
    const Joukkue& j = m.joukkueet[t];
    for (int16_t g = 1; g <= j.lkm; ++g) {
      const Gladiaattori& gl = j.gladiaattorit[g];
      ASSERT_TRUE(areenalla(gl.paikka_x, gl.paikka_y)) << siemen;
      ASSERT_LE(gl.kesto_nyt, gl.kesto) << siemen;
      ASSERT_GE(gl.ammukset, 0) << siemen;
      ASSERT_LE(gl.ammukset, 20) << siemen;
      if (gl.kesto_nyt > 0) {
        ASSERT_TRUE(seisovat.insert({gl.paikka_x, gl.paikka_y}).second)
            << "two standing on one square, seed " << siemen;
      }
    }
  }
  ASSERT_LE(m.kierros, kierrosraja) << siemen;
}

TEST(KokonaisetTaistelut, TietokoneetTaistelevatRatkaisuunAstiRikkomattaSaantoja) {
  for (uint32_t siemen = 1; siemen <= 60; ++siemen) {
    SkriptattuEsitys esitys;
    Peli peli{testiluettelot(), esitys, siemen};
    aloitaSatunnainenTaistelu(peli);
    const Maailma& m = peli.maailma;
    for (int askel = 0; askel < 5000 && m.taistelu.voittaja == 0; ++askel) {
      // Both sides are the computer's: OK goes on, and a quick round now and then.
      if (askel % 7 == 6 && !okOdottaa(peli)) {
        pikakierros(peli);
      } else {
        taisteluOk(peli);
      }
      tarkistaInvariantit(m, siemen);
    }
    EXPECT_NE(m.taistelu.voittaja, 0) << siemen;
    EXPECT_EQ(m.taistelu.voittaja + m.taistelu.haviaja, 3) << siemen;
    EXPECT_EQ(esitys.vastaamattomat, 0) << siemen;
  }
}

}  // namespace
}  // namespace ulvera
