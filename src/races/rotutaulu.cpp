// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/rotutaulu.h"

#include "core/luettelot.h"
#include "peli/peli.h"
#include "core/teksti.h"
#include "core/vakiot.h"

namespace ulvera {
namespace {

// Width of the race-name column of each half; every attribute cell is sarakkeen_leveys wide, so
// one half is 13 + 4 × 7 = 41 characters plus its "* " lead.
constexpr int nimen_leveys = 13;
constexpr int sarakkeen_leveys = 7;
// Each printed row pairs race i of the alphabetical order with race riveja + i, so with 36 races
// the 18 rows put the first 18 names on the left and the rest on the right.
constexpr int riveja = rotuja / 2;

std::string otsikkosolu() {
  std::string solu = tayta(nimen_leveys, "Rotu");
  // Each attribute name is cut to the column width before padding, so a long name cannot push the
  // later columns out of line.
  for (const auto nimi : ominaisuusnimet) solu += tayta(sarakkeen_leveys, katkaise(nimi, sarakkeen_leveys));
  return solu;
}

// "3d6+2"; Voima, Nopeus and Mana show no "+0", Kesto always shows its bonus.
std::string nopat(const Rotu& rotu, int k) {
  // For example 3 dice of 6 sides with a race bonus of 2 give "3d6+2"; a bonus of 0 leaves just
  // "3d6".
  std::string teksti = luku(rotu.noppia[k]) + "d" + luku(rotu.sivuja[k]);
  // Kesto adds kestolisa to the race bonus, the same sum a rolled Kesto gets, so its "+" part is
  // printed even when the race's own bonus is 0.
  if (k == ominaisuus_kesto) return teksti + "+" + luku(kestolisa + rotu.lisa[k]);
  if (rotu.lisa[k] != 0) teksti += "+" + luku(rotu.lisa[k]);
  return teksti;
}

std::string rotusolu(const Rotu& rotu) {
  // The stored name is a fixed-width field, so it is trimmed first and then cut to the column
  // width.
  std::string solu = tayta(nimen_leveys, katkaise(rotu.nimi.trimmattu(), nimen_leveys));
  for (int k = 1; k <= 4; ++k) solu += tayta(sarakkeen_leveys, nopat(rotu, k));
  return solu;
}

}  // namespace

std::string rotutauluTeksti(const Luettelot& luettelot) {
  // The header is written twice because each line holds two races side by side.
  std::string teksti = "\n* " + otsikkosolu() + " * " + otsikkosolu() + "\n\n";
  for (int i = 0; i < riveja; ++i) {
    const Rotu& vasen = luettelot.rodut[luettelot.rotujarjestys[i]];
    const Rotu& oikea = luettelot.rodut[luettelot.rotujarjestys[riveja + i]];
    teksti += "* " + rotusolu(vasen) + " * " + rotusolu(oikea) + "\n";
  }
  return teksti;
}

void naytaRotutaulu(Peli& peli) {
  peli.esitys.naytaSivu(rotutauluTeksti(peli.luettelot), "Rotujen ominaisuudet");
}

}  // namespace ulvera
