// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equipment catalogue: weapons by row and class, the fist, and the armours.
// Gladiators refer to it only by class and row numbers.

#include <array>
#include <cstdint>
#include <string>

#include "core/kiintea_teksti.h"
#include "core/vakiot.h"

namespace ulvera {

struct Luettelot;

// Weapon classes. The shop's categories are the classes 1..6 with armour as 7.
inline constexpr int16_t laji_nyrkki = 0;
inline constexpr int16_t laji_keihas = 1;
inline constexpr int16_t laji_miekka = 2;
inline constexpr int16_t laji_kirves = 3;
inline constexpr int16_t laji_nuija = 4;
inline constexpr int16_t laji_jousi = 5;
inline constexpr int16_t laji_varsijousi = 6;
inline constexpr int16_t laji_panssari = 7;
inline constexpr int16_t aselajeja = 7;     // classes 0..6
inline constexpr int16_t panssareita = 10;  // rows 1..10; row 0 is "Vaatteet"

struct Ase {
  Teksti<30> nimi;                        // blank: no weapon on this row
  std::array<int16_t, 4> vahinkonoppa{};  // [1] dice, [2] sides of a die, [3] fixed bonus
  int16_t hinta = 0;
  int16_t hb = 0;  // attack bonus
  int16_t pb = 0;  // parry bonus

  bool operator==(const Ase&) const = default;
};

struct Panssari {
  Teksti<30> nimi;
  int16_t hinta = 0;
  int16_t pp = 0;  // damage a hit loses to the armour

  bool operator==(const Panssari&) const = default;
};

using Asetaulu = std::array<std::array<Ase, aselajeja>, aseita_lajissa + 1>;  // [row][class]
using Panssaritaulu = std::array<Panssari, panssareita + 1>;

// Fills every row and then prices them all.
void alustaVarusteet(Asetaulu& aseet, Panssaritaulu& panssarit);

constexpr bool onLahiaselaji(int16_t laji) { return laji >= laji_keihas && laji <= laji_nuija; }
constexpr bool onHeittoaselaji(int16_t laji) { return laji == laji_jousi || laji == laji_varsijousi; }

// Row queries by shop category (1..6 weapon classes, 7 armour). Any other category
// or a row outside the table is no item: an empty name and price 0.
std::string esineenNimi(const Luettelot& luettelot, int16_t laji, int16_t rivi);
int16_t esineenHinta(const Luettelot& luettelot, int16_t laji, int16_t rivi);
// The price while the row is the month's offer of its category.
int16_t tarjoushinta(const Luettelot& luettelot, int16_t laji, int16_t rivi);
// What the merchant pays for the item: always from the list price, never the offer.
int16_t myyntiarvo(const Luettelot& luettelot, int16_t laji, int16_t rivi);

// "2d10+10", "3d6": the bonus is left out when it is 0.
std::string vahinkoteksti(const Ase& ase);

}  // namespace ulvera
