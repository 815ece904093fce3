// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's spell choice: whether a spell makes sense now, what the acting
// effects are worth, the best spell of a gladiator and its target. The usefulness
// test also guards the human's spell buttons, with its messages.

#include <cstdint>

namespace ulvera {

struct Peli;

// Casting the spell now makes sense. tietokonekysyy = false is the human's test: a
// no is explained in a message box. The computer's test is silent and stricter.
bool loitsuTarpeen(Peli& peli, int16_t joukkue, int16_t glad, int16_t toinen, int16_t loitsu,
                   bool tietokonekysyy);

// The computer's worth of the effects acting on a gladiator; positive is good for him.
int vaikutusarvo(const Peli& peli, int16_t joukkue, int16_t glad);

// The best spell value of the gladiator, ei_arvoa when none is usable; the slot of
// that spell goes to tietokoneen_loitsu (0 with none). Equal values go to the later slot.
int loitsuarvo(Peli& peli, int16_t joukkue, int16_t glad, int16_t& tietokoneen_loitsu);

struct Loitsunkohde {
  int16_t joukkue = 0;
  int16_t glad = 0;
};

// The target of the actor's spell by its type; glad 0 when nobody qualifies.
Loitsunkohde loitsunKohde(Peli& peli, int16_t loitsu);

}  // namespace ulvera
