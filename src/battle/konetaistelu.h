// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A match between two computer teams, decided at once from the formations'
// toughness and a roll, with injuries, knock-outs, experience and spell gains
// drawn so that computer teams develop like teams that really fight.

#include <cstdint>

namespace ulvera {

struct Peli;

// 1 when t1 won, 2 when t2 won. Records counts and morale and develops both teams.
int16_t tietokoneottelu(Peli& peli, int16_t t1, int16_t t2);

// With a chance of prosentti in 100 the gladiator is injured for 2..5 months.
void arvoVamma(Peli& peli, int16_t joukkue, int16_t glad, int prosentti);

// Spell skills and spell resistance after a computer match; the winner gains more.
// Every slot that holds a spell may improve.
void kehitaLoitsuja(Peli& peli, int16_t joukkue, int16_t glad, bool voitti);

}  // namespace ulvera
