// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's choice for a gladiator's turn: strike, walk, shoot or cast, and
// the enemy to shoot.

#include <cstdint>

namespace ulvera {

struct Maailma;
struct Peli;

// Value of an action that cannot be taken.
inline constexpr int ei_arvoa = -9999;

// Kinds of ammuttava.
inline constexpr int16_t ammuttava_ammus = 1;
inline constexpr int16_t ammuttava_loitsu = 2;

// The other side of the battle.
int16_t vastapuoli(const Maailma& maailma, int16_t joukkue);

// Average armour of the other side's picked, conscious gladiators, rounded down; 0 with none.
int vihollistenPanssari(const Peli& peli, int16_t joukkue);

// Skill times the weapon's middle damage (with strength) less the enemies' average armour.
int lahiarvo(const Peli& peli, int16_t joukkue, int16_t glad);

// The same for the missile weapon without strength; ei_arvoa when he cannot shoot.
int ampumisarvo(Peli& peli, int16_t joukkue, int16_t glad);

// The enemy slot to shoot (ammuttava_ammus) or to hit with a damaging spell
// (ammuttava_loitsu): the lowest kesto_nyt + armour + a third of the dodge or the
// spell resistance, the lowest slot on equal scores; 0 when no enemy stands.
int16_t ammuttava(const Peli& peli, int16_t laji);

// Ends a computer action that needs no reading: the turn passes on, except during a
// quick round, whose own loop passes it.
void vuoroOhi(Peli& peli);

// The computer's action for the actor (nykyjoukkue, nykyglad).
void tietokoneToimii(Peli& peli);

}  // namespace ulvera
