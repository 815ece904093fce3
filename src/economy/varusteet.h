// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equipment catalogue: weapons by row and class, the fist, and the armours.
// Gladiators refer to it only by class and row numbers.

#include <array>
#include <cstdint>
#include <string>

#include "core/kiintea_teksti.h"
#include "core/vakiot.h"

#include "core/luettelot.h"

namespace ulvera {

struct Luettelot;

// Fills every row and then prices them all.
void alustaVarusteet(Asetaulu& aseet, Panssaritaulu& panssarit);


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
