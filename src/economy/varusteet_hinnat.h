// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Equipment prices are derived from the items' combat values, never typed in.

#include <cstdint>

#include "economy/varusteet.h"

namespace ulvera {

// Prices every weapon and armour row: melee classes, missile classes, armour, and
// last the fist and "Vaatteet", which are never sold.
void hinnoitteleVarusteet(Asetaulu& aseet, Panssaritaulu& panssarit);

// The month's offer takes 10 % off, rounded halves to even.
int16_t alennettuHinta(int16_t hinta);

// The merchant's share of the list price, rounded down.
int16_t jalleenmyyntihinta(int16_t hinta);

}  // namespace ulvera
