// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/manageri.h"

#include "peli/peli.h"
#include "economy/kauppa.h"
#include "economy/manageri_koulu.h"
#include "economy/manageri_loitsut.h"
#include "economy/manageri_varusteet.h"
#include "economy/varusteet.h"

namespace ulvera {
namespace {

// The three equipment places a computer manager fills or upgrades.
enum class Paikka { Lahiase, Heittoase, Panssari };

// The fist has row 1, so an empty melee place shows only in its class.
bool onTyhja(const Gladiaattori& g, Paikka paikka) {
  switch (paikka) {
    case Paikka::Lahiase:
      return g.lahiase_laji == laji_nyrkki;
    case Paikka::Heittoase:
      return g.heittoase == 0;
    case Paikka::Panssari:
      return g.panssari == 0;
  }
  return false;
}

int16_t nykyinenRivi(const Gladiaattori& g, Paikka paikka) {
  switch (paikka) {
    case Paikka::Lahiase:
      return g.lahiase;
    case Paikka::Heittoase:
      return g.heittoase;
    case Paikka::Panssari:
      return g.panssari;
  }
  return 0;
}

// Class to buy for the place; 0 means none suits, and sijoita then buys nothing.
int16_t ostettavaLaji(const Gladiaattori& g, Paikka paikka) {
  switch (paikka) {
    case Paikka::Lahiase:
      return parasLahiaselaji(g);
    case Paikka::Heittoase:
      return toivottuHeittoaselaji(g);
    case Paikka::Panssari:
      return laji_panssari;
  }
  return 0;
}

// Buys for one place at the list price: the computer never waits for an offer.
void sijoita(Peli& peli, int16_t joukkue, int16_t glad, Paikka paikka, Varustus tapa, Rivivalinta valinta) {
  const Joukkue& j = peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)];
  const Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(glad)];
  const int16_t nykyinen = nykyinenRivi(g, paikka);
  if (tapa == Varustus::Tayta && !onTyhja(g, paikka)) return;
  if (tapa == Varustus::Paranna) {
    // A place already near the top of the division's range is good enough.
    if (nykyinen > rivirajat(j.divisioona).ylin - 3) return;
    valinta = Rivivalinta::Kallein;
  }
  const int16_t laji = ostettavaLaji(g, paikka);
  if (laji == 0) return;
  const int16_t rivi = valitseRivi(peli.luettelot, peli.noppa, j, laji, valinta);
  if (rivi == 0) return;
  if (tapa == Varustus::Paranna && rivi <= nykyinen) return;
  ostaVaruste(peli, joukkue, glad, laji, rivi, esineenHinta(peli.luettelot, laji, rivi), false);
}

// The team has the most gladiators allowed.
bool onTaysi(const Joukkue& j) { return j.lkm == maksimijoukkue; }

// Half the price of the spear of the division's top row.
bool onVaraaParantaa(const Peli& peli, const Joukkue& j) {
  const int16_t keihas = esineenHinta(peli.luettelot, laji_keihas, rivirajat(j.divisioona).ylin);
  return 2 * j.rahat >= keihas;
}

}  // namespace

// A gladiator with more speed than strength buys the throwing weapon first and a melee weapon last
// at the cheapest row; the others buy melee first, at a random row.
void varustaGladiaattori(Peli& peli, int16_t joukkue, int16_t glad, Varustus tapa) {
  const Gladiaattori& g =
      peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)].gladiaattorit[static_cast<std::size_t>(glad)];
  // A quick gladiator shoots first and gets a melee weapon with what is left.
  const bool nopea = g.voima < g.nopeus;
  sijoita(peli, joukkue, glad, nopea ? Paikka::Heittoase : Paikka::Lahiase, tapa, Rivivalinta::Satunnainen);
  sijoita(peli, joukkue, glad, Paikka::Panssari, tapa, Rivivalinta::Satunnainen);
  opetaLoitsut(peli, joukkue, glad, tapa);
  if (nopea) sijoita(peli, joukkue, glad, Paikka::Lahiase, tapa, Rivivalinta::Halvin);
}

// Human teams, where tietokone is 0, are skipped; the loop also stops at maksimijoukkue.
void kuukausivarustelu(Peli& peli, int16_t joukkue) {
  const Joukkue& j = peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)];
  if (j.tietokone == 0) return;
  for (int16_t glad = 1; glad <= j.lkm && glad <= maksimijoukkue; ++glad) {
    varustaGladiaattori(peli, joukkue, glad, Varustus::Tayta);
  }
}

// The check runs again for each gladiator, so once purchases drop the money below the limit, the
// remaining gladiators are not upgraded.
void parannuskierros(Peli& peli, int16_t joukkue) {
  const Joukkue& j = peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)];
  for (int16_t glad = 1; glad <= j.lkm && glad <= maksimijoukkue; ++glad) {
    if (onTaysi(j) && onVaraaParantaa(peli, j))
      varustaGladiaattori(peli, joukkue, glad, Varustus::Paranna);
  }
}

// Upgrades come before school, so school spends only what equipment left; human teams are skipped
// here.
void huutokaupanJalkeen(Peli& peli, int16_t joukkue) {
  if (peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)].tietokone == 0) return;
  parannuskierros(peli, joukkue);
  tietokoneenKoulu(peli, joukkue);
}

}  // namespace ulvera
