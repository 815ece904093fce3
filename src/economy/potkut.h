// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A gladiator leaving his team: dismissed by the player, or retired at the year
// end. Both go through one removal, so the all-time list and the slots stay in step.

#include <cstdint>

#include "core/tietueet.h"

namespace ulvera {

struct Luettelot;
struct Peli;

// What the merchant pays for everything the gladiator carries: three quarters of
// the list price of his melee weapon, missile weapon and armour, each rounded down.
// The fist, no missile weapon and plain clothes bring nothing.
int32_t varusteidenArvo(const Luettelot& luettelot, const Gladiaattori& g);

// Takes the gladiator out of his team: his all-time list entry is frozen, the later
// slots move down one each (the formation follows them) and the freed last slot is
// emptied. A sheet showing the team goes back to slot 1.
void poistaGladiaattori(Peli& peli, int16_t joukkue, int16_t paikka);

// "Anna potkut": the current team lets its current gladiator go after the player
// confirms; his equipment is sold on the way out.
void annaPotkut(Peli& peli);

}  // namespace ulvera
