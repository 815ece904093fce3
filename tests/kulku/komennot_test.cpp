// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/komennot.h"

#include <gtest/gtest.h>

#include "peli/peli.h"
#include "kulku/nappaimet.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

class Komennot : public ::testing::Test {
 protected:
  // luettelot and esitys are declared before peli because members are initialised in declaration
  // order and peli is built from both.
  const Luettelot& luettelot = testiluettelot();
  SkriptattuEsitys esitys;
  Peli peli{luettelot, esitys, 1};

  // Counts the checked items among the four difficulty commands, so a test can require exactly one
  // of them to be checked.
  int rasteja() const {
    int maara = 0;
    for (auto k : {Komento::VaikeusHelppo, Komento::VaikeusNormaali, Komento::VaikeusVaikea,
                   Komento::VaikeusMahdoton}) {
      maara += peli.naytto.tila(k).rastitettu ? 1 : 0;
    }
    return maara;
  }
};

// Starts from Normaali checked, then visits every level; Helppo comes both first and last, so
// returning to an earlier choice must also move the single check mark, and each command sets
// vaikeus to its value from -1 to 2.
TEST_F(Komennot, VaikeustasoTallentuuJaRastitetaanYksi) {
  struct Tapaus {
    Komento komento;
    int16_t vaikeus;
  };
  const Tapaus tapaukset[] = {{Komento::VaikeusHelppo, -1},
                              {Komento::VaikeusMahdoton, 2},
                              {Komento::VaikeusNormaali, 0},
                              {Komento::VaikeusVaikea, 1},
                              {Komento::VaikeusHelppo, -1}};
  EXPECT_EQ(rasteja(), 1);
  EXPECT_TRUE(peli.naytto.tila(Komento::VaikeusNormaali).rastitettu);
  for (const auto& t : tapaukset) {
    valikkokomento(peli, t.komento);
    EXPECT_EQ(peli.maailma.vaikeus, t.vaikeus);
    EXPECT_EQ(rasteja(), 1);
    EXPECT_TRUE(peli.naytto.tila(t.komento).rastitettu);
  }
}

TEST_F(Komennot, TietojaAlkaaOhjelmanNimellaJaVersiolla) {
  valikkokomento(peli, Komento::Tietoja);
  ASSERT_EQ(esitys.tapahtumat.size(), 1U);
  const auto& viesti = esitys.tapahtumat[0];
  EXPECT_EQ(viesti.otsikko, "Tietoja...");
  // Compares only the text up to the first newline; if there were none, find gives npos and substr
  // keeps the whole text.
  EXPECT_EQ(viesti.teksti.substr(0, viesti.teksti.find('\n')), "Ulvera 5 v1.01 - 14.12.2000");
}

TEST_F(Komennot, LopetaJaOhje) {
  valikkokomento(peli, Komento::Ohje);
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Ohje).size(), 1U);
  EXPECT_FALSE(peli.naytto.ohjelma_loppuu);
  valikkokomento(peli, Komento::Lopeta);
  EXPECT_TRUE(peli.naytto.ohjelma_loppuu);
  // The sum is zero only if no scripted yes/no answers remain and no question went unanswered, so
  // quitting asked nothing.
  EXPECT_EQ(esitys.kyllaEi.size() + static_cast<std::size_t>(esitys.vastaamattomat), 0U);
}

// Esc is handled, returning true, only on the two target-choosing screens, where it returns to
// Taistelu and hides the aiming cursor; on other screens it returns false and changes nothing.
TEST_F(Komennot, EscPeruuKohteenValinnanVainKohdetta) {
  for (Ruutu koodi : {Ruutu::AmpumisKohde, Ruutu::LoitsuKohde}) {
    peli.vuoro.koodi = koodi;
    peli.naytto.tahtayskursori = true;
    EXPECT_TRUE(nappainPainettu(peli, Nappain::Esc));
    EXPECT_EQ(peli.vuoro.koodi, Ruutu::Taistelu);
    EXPECT_FALSE(peli.naytto.tahtayskursori);
    EXPECT_EQ(peli.naytto.teksti, "No ei sitten, jos kerran muutit mielesi.");
  }
  for (Ruutu koodi : {Ruutu::Taistelu, Ruutu::Kaupunki, Ruutu::Kauppa}) {
    peli.vuoro.koodi = koodi;
    // A marker text, so the check below shows Esc wrote no message.
    peli.naytto.teksti = "ennallaan";
    EXPECT_FALSE(nappainPainettu(peli, Nappain::Esc));
    EXPECT_EQ(peli.vuoro.koodi, koodi);
    EXPECT_EQ(peli.naytto.teksti, "ennallaan");
  }
}

TEST_F(Komennot, RotujenOminaisuudetAvaaSivun) {
  valikkokomento(peli, Komento::Rotutaulu);
  ASSERT_EQ(esitys.tapahtumat.size(), 1U);
  EXPECT_EQ(esitys.tapahtumat[0].laji, SkriptattuEsitys::Laji::Sivu);
  EXPECT_EQ(esitys.tapahtumat[0].otsikko, "Rotujen ominaisuudet");
}

TEST_F(Komennot, NimiIkkunastaPoistutaan) {
  nimiIkkunanNappi(peli, NimiIkkunanNappi::Poistu);
  EXPECT_TRUE(peli.naytto.ohjelma_loppuu);
}

}  // namespace
}  // namespace ulvera
