// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rolling new gladiators: the monthly recruit pool of the inn and the candidates
// of a starting squad. Every roll goes into a slot of a team's record.

#include <cstdint>

namespace ulvera {

struct Peli;

// Rolls a complete new gladiator into the slot, overwriting it.
void uusiGladiaattori(Peli& peli, int16_t joukkue, int16_t paikka);

// Lowers every attack and parry skill and the spell resistance to maksimikyky.
void rajaaKyvyt(Peli& peli, int16_t joukkue, int16_t paikka);

// The month's recruit pool: 4..8 recruits, in January with the year's hero first.
void uusiVarvayspooli(Peli& peli);

// Nine candidates into slots 1..9 of scratch team 0 for a starting squad to buy from.
void ehdokkaat(Peli& peli);

}  // namespace ulvera
