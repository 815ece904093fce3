// SPDX-License-Identifier: GPL-3.0-or-later
// "Taistele loppuun" presses OK and quick rounds for the player: the battle must
// end exactly as his own presses would have ended it, and say who won and how.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/areena.h"
#include "battle/vuorot.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "satunnaiset_joukkueet.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

// Side 1 is the player's, side 2 the computer's; the battle waits for its first OK.
struct Taistelu {
  explicit Taistelu(uint32_t siemen) : peli{testiluettelot(), esitys, siemen} {
    aloitaSatunnainenTaistelu(peli);
    peli.maailma.joukkueet[1].tietokone = 0;
  }

  // The player's own way: OK when it waits, otherwise a quick round.
  void kasin() {
    for (int askel = 0; askel < 5000 && peli.maailma.taistelu.voittaja == 0; ++askel) {
      if (okOdottaa(peli)) {
        taisteluOk(peli);
      } else {
        pikakierros(peli);
      }
    }
  }

  SkriptattuEsitys esitys;
  Peli peli;
};

bool samatTapahtumat(const SkriptattuEsitys& a, const SkriptattuEsitys& b) {
  return std::equal(a.tapahtumat.begin(), a.tapahtumat.end(), b.tapahtumat.begin(), b.tapahtumat.end(),
                    [](const auto& x, const auto& y) { return x.teksti == y.teksti && x.otsikko == y.otsikko; });
}

TEST(TaisteleLoppuun, PaattyyKutenPikakierroksetKasin) {
  for (const uint32_t siemen : {1U, 2U, 3U, 5U, 8U, 13U, 21U, 34U, 55U, 89U}) {
    Taistelu kasin(siemen);
    kasin.kasin();
    Taistelu kerralla(siemen);
    taisteleLoppuun(kerralla.peli);

    ASSERT_NE(kasin.peli.maailma.taistelu.voittaja, 0) << siemen;
    EXPECT_TRUE(kasin.peli.maailma == kerralla.peli.maailma) << siemen;
    EXPECT_TRUE(samatTapahtumat(kasin.esitys, kerralla.esitys)) << siemen;
    EXPECT_EQ(kasin.peli.naytto.loki.yhteensa, kerralla.peli.naytto.loki.yhteensa) << siemen;
    EXPECT_EQ(kasin.peli.noppa.noppa(1'000'000), kerralla.peli.noppa.noppa(1'000'000)) << siemen;
  }
}

TEST(TaisteleLoppuun, Kesken_AloitettuJatkuuSamaanLoppuun) {
  // A few hand presses first, then the rest at once: still the same end.
  Taistelu kasin(7);
  kasin.kasin();
  Taistelu sekaisin(7);
  for (int i = 0; i < 5; ++i) {
    if (okOdottaa(sekaisin.peli)) {
      taisteluOk(sekaisin.peli);
    } else {
      pikakierros(sekaisin.peli);
    }
  }
  taisteleLoppuun(sekaisin.peli);
  EXPECT_TRUE(kasin.peli.maailma == sekaisin.peli.maailma);
}

TEST(TaisteleLoppuun, EiTeeMitaanKohdettaValitessa) {
  Taistelu taistelu(4);
  taisteluOk(taistelu.peli);
  taistelu.peli.vuoro.koodi = Ruutu::AmpumisKohde;
  const Maailma ennen = taistelu.peli.maailma;
  taisteleLoppuun(taistelu.peli);
  EXPECT_TRUE(ennen == taistelu.peli.maailma);
  EXPECT_EQ(taistelu.esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti).back(), "Valitse kohde hiirellä.");
}

TEST(TaistelunLoppu, KaatuminenNimeaaVoittajanKommentissaJaLaatikossa) {
  int kaatumisia = 0;
  for (const uint32_t siemen : {1U, 2U, 3U, 5U, 8U}) {
    Taistelu taistelu(siemen);
    taisteleLoppuun(taistelu.peli);
    const Maailma& m = taistelu.peli.maailma;
    if (m.kierros >= kierrosraja) continue;  // the jury decided; its own message names the winner
    ++kaatumisia;
    const std::string voittaja = m.joukkueet[static_cast<std::size_t>(m.taistelu.voittaja)].nimi.trimmattu();
    const std::string haviaja = m.joukkueet[static_cast<std::size_t>(m.taistelu.haviaja)].nimi.trimmattu();
    const auto& viimeinen = taistelu.esitys.tapahtumat.back();
    EXPECT_EQ(viimeinen.otsikko, "Ottelu on päättynyt") << siemen;
    EXPECT_EQ(viimeinen.teksti, "Joukkueen " + haviaja + " gladiaattoreista yksikään ei enää pysy pystyssä.\n\n" +
                                    "Ottelun voittaja on " + voittaja + ".")
        << siemen;
    EXPECT_EQ(taistelu.peli.naytto.teksti.rfind("Ottelu on päättynyt! Ottelun voittaja on " + voittaja + ".", 0), 0U)
        << siemen;
  }
  EXPECT_GT(kaatumisia, 0);
}

}  // namespace
}  // namespace ulvera
