// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The school of the computer managers: only rich teams of the two top divisions
// pay for it, training their youngest gladiators first.

#include <cstdint>

namespace ulvera {

struct Peli;

// Division 1 trains the youngest gladiators one after the other while the money
// lasts; division 2 trains once in about every other month.
void tietokoneenKoulu(Peli& peli, int16_t joukkue);

}  // namespace ulvera
