// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/varusteet.h"

#include <string_view>

#include "core/luettelot.h"
#include "core/teksti.h"
#include "economy/varusteet_hinnat.h"

namespace ulvera {
namespace {

// noppia, sivuja and lisa become the damage dice count, sides and bonus of the catalogue weapon;
// hb and pb are copied as they stand.
struct Aserivi {
  std::string_view nimi;
  int16_t noppia, sivuja, lisa, hb, pb;
};

struct Panssaririvi {
  std::string_view nimi;
  int16_t pp;
};

// The fist deals 1d2.
constexpr Aserivi nyrkki = {"Nyrkki", 1, 2, 0, 0, 0};

// Rows 1..10 of the classes 1..6; missile weapons have no HB or PB.
constexpr std::array<std::array<Aserivi, aseita_lajissa>, aselajeja - 1> aserivit = {{
    {{{"Terävä keppi", 1, 4, 1, 0, 0},
      {"Kivikeihäs", 1, 6, 1, 0, 5},
      {"Lyhyt keihäs", 1, 8, 1, 0, 10},
      {"Pitkä keihäs", 1, 10, 1, 5, 10},
      {"Suurkeihäs", 2, 6, 2, 5, 15},
      {"Jalkaväen peitsi", 3, 6, 0, 20, 0},
      {"Mystinen keihäs", 1, 8, 8, 15, 10},
      {"Tulikeihäs", 3, 6, 4, 25, 0},
      {"Siunattu keihäs", 3, 8, 5, 5, 25},
      {"Mahtikeihäs", 2, 10, 10, 10, 30}}},
    {{{"Tikari", 1, 4, 1, 5, 0},
      {"Lyhyt Miekka", 1, 6, 1, 5, 5},
      {"Sapeli", 1, 6, 2, 10, 0},
      {"Leveä Miekka", 1, 8, 2, 10, 5},
      {"Bastardimiekka", 1, 10, 2, 5, 5},
      {"Suurmiekka", 2, 6, 2, 15, 0},
      {"Musta Miekka", 1, 8, 8, 20, 0},
      {"Siunattu miekka", 2, 8, 4, 10, 20},
      {"Tulimiekka", 3, 8, 3, 20, 10},
      {"Mahtimiekka", 2, 10, 10, 20, 20}}},
    {{{"Käsikirves", 1, 4, 1, 0, 0},
      {"Kirves", 1, 6, 1, 5, 0},
      {"Taistelukirves", 1, 8, 2, 10, 5},
      {"Suurkirves", 2, 6, 0, 15, 5},
      {"Piilukirves", 2, 6, 2, 20, 0},
      {"Hilpari", 3, 6, 0, 15, 5},
      {"Lumottu kirves", 1, 8, 8, 20, 10},
      {"Mestarikirves", 3, 6, 4, 15, 15},
      {"Siunattu kirves", 2, 6, 8, 10, 25},
      {"Mahtikirves", 2, 10, 10, 25, 15}}},
    {{{"Puunuija", 1, 4, 0, 0, 0},
      {"Pamppu", 1, 6, 0, 5, 0},
      {"Nuija", 1, 8, 0, 5, 5},
      {"Raskas nuija", 1, 10, 0, 10, 5},
      {"Moukari", 2, 6, 0, 15, 0},
      {"Sotamoukari", 3, 6, 0, 15, 5},
      {"Lumottu nuija", 1, 8, 8, 20, 10},
      {"Muinainen nuija", 2, 6, 6, 25, 0},
      {"Siunattu nuija", 3, 6, 8, 10, 25},
      {"Mahtimoukari", 2, 10, 10, 30, 10}}},
    {{{"Lyhytjousi", 1, 4, 1, 0, 0},
      {"Örkkijousi", 1, 6, 1, 0, 0},
      {"Pitkäjousi", 1, 8, 1, 0, 0},
      {"Sarvijousi", 1, 10, 1, 0, 0},
      {"Haltiajousi", 1, 12, 1, 0, 0},
      {"Mestarijousi", 2, 6, 2, 0, 0},
      {"Lumottu jousi", 1, 10, 5, 0, 0},
      {"Pyhä haltiajousi", 3, 6, 2, 0, 0},
      {"Siunattu jousi", 1, 12, 7, 0, 0},
      {"Mahtijousi", 2, 10, 5, 0, 0}}},
    {{{"Kevyt varsijousi", 1, 4, 2, 0, 0},
      {"Kevyt kääpiövarsijousi", 2, 3, 1, 0, 0},
      {"Varsijousi", 1, 8, 2, 0, 0},
      {"Kääpiövarsijousi", 3, 4, 2, 0, 0},
      {"Raskas varsijousi", 2, 6, 4, 0, 0},
      {"Pyhä kääpiövarsijousi", 4, 4, 2, 0, 0},
      {"Lumottu varsijousi", 2, 6, 8, 0, 0},
      {"Muinainen varsijousi", 3, 6, 6, 0, 0},
      {"Siunattu varsijousi", 2, 8, 9, 0, 0},
      {"Mahtivarsijousi", 2, 10, 10, 0, 0}}},
}};

// The rows run from 0 (clothes, pp 0) to panssareita, so the array holds panssareita + 1 entries.
constexpr std::array<Panssaririvi, panssareita + 1> panssaririvit = {{
    {"Vaatteet", 0},
    {"Nahkanuttu", 1},
    {"Besaittuhaarniska", 2},
    {"Silmukkahaarniska", 3},
    {"Rengashaarniska", 4},
    {"Suomuhaarniska", 5},
    {"Levyhaarniska", 6},
    {"Mystinen haarniska", 7},
    {"Mithrilhaarniska", 8},
    {"Siunattu haarniska", 10},
    {"Mahtihaarniska", 12},
}};

Ase aseRivista(const Aserivi& rivi) {
  Ase ase;
  ase.nimi.aseta(rivi.nimi);
  // Element 0 is set to 0; elements 1..3 carry count, sides and bonus, which is the order
  // vahinkoteksti reads them. The price is not set here.
  ase.vahinkonoppa = {0, rivi.noppia, rivi.sivuja, rivi.lisa};
  ase.hb = rivi.hb;
  ase.pb = rivi.pb;
  return ase;
}

// Both ends count, so row 0 and the last row are valid.
bool onRivi(int16_t rivi, int viimeinen) { return rivi >= 0 && rivi <= viimeinen; }

struct Esinerivi {
  std::string nimi;
  int16_t hinta = 0;
};

// The catalogue is indexed [row][class]. A class outside armour and spear..crossbow, such as the
// fist, or a row out of range, gives an empty name and price 0. valitseRivi therefore never picks
// such a row, because it skips prices of 0 or less.
Esinerivi esinerivi(const Luettelot& luettelot, int16_t laji, int16_t rivi) {
  if (laji == laji_panssari && onRivi(rivi, panssareita)) {
    const Panssari& panssari = luettelot.panssarit[rivi];
    return {panssari.nimi.trimmattu(), panssari.hinta};
  }
  if (laji >= laji_keihas && laji <= laji_varsijousi && onRivi(rivi, aseita_lajissa)) {
    const Ase& ase = luettelot.aseet[rivi][laji];
    return {ase.nimi.trimmattu(), ase.hinta};
  }
  return {};
}

}  // namespace

void alustaVarusteet(Asetaulu& aseet, Panssaritaulu& panssarit) {
  // The table is reset first, so every cell not filled below (row 0 of the weapons, the fist
  // beyond row 1) stays a default weapon.
  aseet = {};
  // The fist exists only at row 1.
  aseet[1][laji_nyrkki] = aseRivista(nyrkki);
  for (int16_t laji = laji_keihas; laji <= laji_varsijousi; ++laji) {
    for (int rivi = 1; rivi <= aseita_lajissa; ++rivi) {
      // aserivit is zero-based, so class laji reads entry laji-1 and row rivi reads entry rivi-1.
      aseet[rivi][laji] = aseRivista(aserivit[laji - 1][rivi - 1]);
    }
  }
  // Each armour record is reset before its name and pp are set, so no old field survives.
  for (std::size_t rivi = 0; rivi < panssarit.size(); ++rivi) {
    panssarit[rivi] = Panssari{};
    panssarit[rivi].nimi.aseta(panssaririvit[rivi].nimi);
    panssarit[rivi].pp = panssaririvit[rivi].pp;
  }
  // Prices are computed only after every weapon and armour row is filled in.
  hinnoitteleVarusteet(aseet, panssarit);
}

std::string esineenNimi(const Luettelot& luettelot, int16_t laji, int16_t rivi) {
  return esinerivi(luettelot, laji, rivi).nimi;
}

int16_t esineenHinta(const Luettelot& luettelot, int16_t laji, int16_t rivi) {
  return esinerivi(luettelot, laji, rivi).hinta;
}

int16_t tarjoushinta(const Luettelot& luettelot, int16_t laji, int16_t rivi) {
  // Both the offer price and the resale value start from the catalogue price, so an invalid class
  // or row enters them as 0.
  return alennettuHinta(esineenHinta(luettelot, laji, rivi));
}

int16_t myyntiarvo(const Luettelot& luettelot, int16_t laji, int16_t rivi) {
  return jalleenmyyntihinta(esineenHinta(luettelot, laji, rivi));
}

std::string vahinkoteksti(const Ase& ase) {
  // For example, Mahtimiekka prints as 2d10+10, while Puunuija, with bonus 0, prints as 1d4.
  std::string teksti = luku(ase.vahinkonoppa[1]) + "d" + luku(ase.vahinkonoppa[2]);
  if (ase.vahinkonoppa[3] != 0) teksti += "+" + luku(ase.vahinkonoppa[3]);
  return teksti;
}

}  // namespace ulvera
