// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer managers: at fixed points of the month they outfit their
// gladiators, buy spells, upgrade equipment and pay for school. They never sell
// and never dismiss; everything they know is in the team record.

#include <cstdint>

namespace ulvera {

struct Peli;

// Fill buys only for an empty place; upgrade replaces a low row with the highest
// affordable one.
enum class Varustus { Tayta, Paranna };

// Weapon, armour and spells for one gladiator of the team.
void varustaGladiaattori(Peli& peli, int16_t joukkue, int16_t glad, Varustus tapa);

// Month start: fills the empty places of every gladiator of a computer team;
// a human team is left alone.
void kuukausivarustelu(Peli& peli, int16_t joukkue);

// Upgrades every gladiator, but only in a full team with money to spare.
void parannuskierros(Peli& peli, int16_t joukkue);

// After the auction: the upgrade pass and then the school.
void huutokaupanJalkeen(Peli& peli, int16_t joukkue);

}  // namespace ulvera
