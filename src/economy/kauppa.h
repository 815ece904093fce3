// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Buying and selling equipment. Buying always trades in what the gladiator carries
// in the same place; the computer managers buy through the same operation.

#include <cstdint>

namespace ulvera {

struct Luettelot;
struct Maailma;
struct Peli;

// Shop categories: the weapon classes 1..6, armour 7 and the month's offers 8.
inline constexpr int16_t kauppa_tarjoukset = 8;

// The price of a row in the shop: the offer price while it is the month's offer of
// its category, else the list price.
int16_t maksettavaHinta(const Luettelot& luettelot, const Maailma& maailma, int16_t laji, int16_t rivi);

// Buys row `rivi` of category `laji` (1..7) for the gladiator at `hinta`, trading in
// the item in the same place. Interactive: the price text, the question and the
// refusal are shown. A price of 0 is taken without payment. True when bought.
bool ostaVaruste(Peli& peli, int16_t joukkue, int16_t glad, int16_t laji, int16_t rivi, int16_t hinta,
                 bool vuorovaikutteinen);

// Sells the item after asking; the place is left with the fist, no missile weapon or
// "Vaatteet".
void myyVaruste(Peli& peli, int16_t joukkue, int16_t glad, int16_t laji, int16_t rivi);

}  // namespace ulvera
