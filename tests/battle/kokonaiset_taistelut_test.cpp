// Whole battles between two computer teams, many seeds: every battle is decided,
// and no step breaks the arena's invariants.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "battle/areena.h"
#include "battle/vuorot.h"
#include "core/luettelot.h"
#include "core/peli.h"
#include "economy/varusteet.h"
#include "races/uusi_gladiaattori.h"
#include "ui/skriptattu_esitys.h"

namespace ulvera {
namespace {

const Luettelot& luettelot() {
  static const Luettelot valmiit = rakennaLuettelot();
  return valmiit;
}

// Six random recruits a side with random weapons, bows, crossbows and armour.
void varusta(Peli& peli, int16_t t) {
  Joukkue& j = peli.maailma.joukkueet[t];
  j.tietokone = 1;
  j.divisioona = 4;
  j.nimi.aseta(t == 1 ? "Vasemmat" : "Oikeat");
  j.lkm = 6;
  for (int16_t g = 1; g <= 6; ++g) {
    uusiGladiaattori(peli, t, g);
    Gladiaattori& gl = j.gladiaattorit[g];
    gl.lahiase_laji = static_cast<int16_t>(peli.noppa.noppa(5) - 1);
    gl.lahiase = gl.lahiase_laji == 0 ? int16_t{1} : peli.noppa.noppa(10);
    gl.heittoase_laji = peli.noppa.noppa(2) == 1 ? laji_jousi : laji_varsijousi;
    gl.heittoase = static_cast<int16_t>(peli.noppa.noppa(11) - 1);
    gl.panssari = static_cast<int16_t>(peli.noppa.noppa(11) - 1);
    gl.valittu = 1;
    j.muodostelma[static_cast<std::size_t>(g)] = g;
  }
}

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
    Peli peli{luettelot(), esitys, siemen};
    Maailma& m = peli.maailma;
    m.kaynnissa = true;
    m.kuukausi = 2;
    m.vuosi = 900;
    varusta(peli, 1);
    varusta(peli, 2);
    aloitaTaistelu(peli, 1, 2);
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
