// SPDX-License-Identifier: GPL-3.0-or-later
#include "peli/otsikkorivi.h"

#include <gtest/gtest.h>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "races/rodut.h"
#include "ui/skriptattu_esitys.h"
#include "../ui/nakyva.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

using Tekstit = std::array<std::string, 4>;

// Team 2 is human, team 7 a computer team; they meet in round 3 of a battle.
class Otsikko : public ::testing::Test {
 protected:
  // This sets up the world that both tests read: January of year 900, round 3, and the month's
  // race as dwarf. Team 2 has 1500 in money and team 7 has -500, with team 2 as the current team.
  Otsikko() {
    Maailma& m = peli.maailma;
    m.kuukausi = 1;
    m.vuosi = 900;
    m.kuukauden_rotu = rotunro::kaapio;
    m.kierros = 3;
    m.joukkueet[2].nimi.aseta("Karhut");
    m.joukkueet[2].rahat = 1500;
    m.joukkueet[7].nimi.aseta("Sudet");
    m.joukkueet[7].rahat = -500;
    m.joukkueet[7].tietokone = 1;
    m.nykyjoukkue = 2;
    m.vastustaja = 7;
    peli.vuoro.koodi = Ruutu::Kaupunki;
  }

  // luettelot is declared before peli so that it is bound before peli is built with it.
  const Luettelot& luettelot = testiluettelot();
  SkriptattuEsitys esitys;
  Peli peli{luettelot, esitys, 1};
};

// In town, the four header fields are the team name with a leading blank, "month year AD", the
// money and the month's race.
TEST_F(Otsikko, KaupungissaJoukkueRahatJaKuukaudenRotu) {
  naytaOtsikossa(peli);
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit,
            (Tekstit{" Karhut", "Tammikuu 900 AD", "Rahat 1500 kr", " Kuukauden rotu : Kääpiö"}));
  // The first two header boxes both use otsikkorivin_ruutu.
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.ruudut[0], otsikkorivin_ruutu);
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.ruudut[1], otsikkorivin_ruutu);

  peli.maailma.kuukausi = 10;
  peli.maailma.vuosi = 1;
  // Passing team 7 shows that team's name and its negative money. Month 10 gives "Lokakuu", and
  // year 1 is printed without padding.
  naytaOtsikossa(peli, 7);
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit,
            (Tekstit{" Sudet", "Lokakuu 1 AD", "Rahat -500 kr", " Kuukauden rotu : Kääpiö"}));
}

// On all three battle screens, the date gets the suffix "(Kierros 3/40)", and the header shows
// team 2 out of the two sides.
TEST_F(Otsikko, TaistelussaKierrosJaIhmisjoukkue) {
  for (const Ruutu koodi : {Ruutu::Taistelu, Ruutu::AmpumisKohde, Ruutu::LoitsuKohde}) {
    peli.vuoro.koodi = koodi;
    peli.maailma.nykyjoukkue = 7;  // the computer's turn: the header keeps the human side
    peli.maailma.vastustaja = 2;
    naytaOtsikossa(peli);
    EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit,
              (Tekstit{" Karhut", "Tammikuu 900 AD (Kierros 3/40)", "Rahat 1500 kr", " Kuukauden rotu : Kääpiö"}));
  }
}

}  // namespace
}  // namespace ulvera
