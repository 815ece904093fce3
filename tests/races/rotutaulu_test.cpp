// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/rotutaulu.h"

#include <gtest/gtest.h>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

// The first 18 races of the alphabetical order on the left, the rest on the right;
// Kesto shows the stored bonus plus kestolisa.
const char* const rotutaulu =
    "\n"
    "* Rotu         Voima  Nopeus Mana   Kesto   * Rotu         Voima  Nopeus Mana   Kesto  \n"
    "\n"
    "* Amatsoni     3d6+3  3d6+3  2d6    2d6+12  * Minotauri    4d6+10 1d6    2d6    3d6+8  \n"
    "* Barbaari     3d6+4  3d6+2  2d6    2d6+12  * Munkki       2d6+6  3d6    2d6+6  3d6+6  \n"
    "* Druidi       2d6    2d6    4d6+6  2d6+12  * Muumio       2d6+6  1d6    2d6+6  5d6+6  \n"
    "* Feenix       2d6    3d6    3d6+9  2d6+9   * Mystikko     2d6    2d6+2  4d6+4  2d6+12 \n"
    "* Gnolli       4d6+8  2d6    1d6    3d6+10  * Ninja        2d6+6  4d6    2d6    2d6+12 \n"
    "* Goblin       2d6    4d6+6  2d6+4  2d6+8   * Noita        2d6    2d6    4d6+6  2d6+12 \n"
    "* Goblinvelho  1d6    3d6+6  4d6+6  2d6+6   * Otus         5d6+6  1d6    1d6    3d6+12 \n"
    "* Haltia       2d6    3d6+6  3d6+2  2d6+10  * Parantaja    2d6    3d6    3d6+6  2d6+12 \n"
    "* Hobitti      1d6+2  4d6+4  2d6+6  3d6+6   * Peikko       4d6+6  2d6    1d6    3d6+12 \n"
    "* Imp          2d6    3d6+6  3d6+6  2d6+6   * Ritari       3d6+2  3d6+1  2d6+3  2d6+12 \n"
    "* Jänis        2d6    4d6+6  2d6    2d6+12  * Rosvo        2d6+6  3d6+4  2d6+2  3d6+6  \n"
    "* Jäämies      3d6    1d6    3d6+6  3d6+12  * Samooja      2d6+4  2d6+4  2d6+4  3d6+6  \n"
    "* Kaamio       2d6+6  2d6    2d6    4d6+12  * Sumo         3d6+8  2d6    2d6    3d6+10 \n"
    "* Karhumies    4d6    1d6+4  2d6    3d6+14  * Tonttu       1d6    6d6+8  2d6+2  1d6+8  \n"
    "* Kivihirviö   5d6+6  1d6    1d6    4d6+12  * Velho        2d6    2d6    4d6+6  2d6+12 \n"
    "* Kääpiö       3d6+2  2d6    2d6    3d6+16  * Velhotar     1d6    3d6+6  3d6+6  3d6+6  \n"
    "* Kääpiövelho  3d6    1d6+6  3d6+4  3d6+8   * Zombie       4d6    2d6    1d6    3d6+18 \n"
    "* Liskomies    3d6    2d6    2d6+8  3d6+10  * Örkki        2d6+4  3d6+4  3d6    2d6+10 \n";

// Checks the race table help page two ways. The text built by rotutauluTeksti must equal the
// expected string exactly, spaces and blank lines included. naytaRotutaulu must send that same
// text to the presentation as one page. In the expected text row i pairs the i-th race of the
// alphabetical order with the (i + 18)-th. The Kesto column is each race's stored bonus plus
// kestolisa: Ritari's 2d6+6 shows as 2d6+12.
TEST(Rotutaulu, SivuKokonaisuudessaan) {
  const Luettelot& luettelot = testiluettelot();
  EXPECT_EQ(rotutauluTeksti(luettelot), rotutaulu);
}

TEST(Rotutaulu, NaytetaanOhjesivunaOtsikollaan) {
  const Luettelot& luettelot = testiluettelot();
  SkriptattuEsitys esitys;
  // The scripted presentation records everything the game shows, so the test can inspect it
  // afterwards.
  Peli peli(luettelot, esitys, 1);
  naytaRotutaulu(peli);
  // ASSERT guards the [0] accesses below; a second event, such as a separate message, would also
  // fail here.
  ASSERT_EQ(esitys.tapahtumat.size(), 1U);
  EXPECT_EQ(esitys.tapahtumat[0].laji, SkriptattuEsitys::Laji::Sivu);
  EXPECT_EQ(esitys.tapahtumat[0].otsikko, "Rotujen ominaisuudet");
  // The page body must be the same string the pure text function returns, so both tests fail
  // together if the layout changes.
  EXPECT_EQ(esitys.tapahtumat[0].teksti, rotutaulu);
}

}  // namespace
}  // namespace ulvera
