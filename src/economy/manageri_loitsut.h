// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spells bought by a computer manager: how many slots the gladiator's mana earns,
// and a value for the drawn type that depends on the team's division.

#include <cstdint>

#include "economy/manageri.h"

namespace ulvera {

struct Peli;
class Noppa;

// Filling gives a spell only to a gladiator of real mana; upgrading up to four.
int16_t loitsupaikkoja(int16_t mana, Varustus tapa);

// The value of a spell of the type bought in the division, rolled where it varies.
int16_t loitsunArvoDivisioonalle(Noppa& noppa, int16_t tyyppi, int16_t divisioona);

// Fills the gladiator's empty spell slots up to the number his mana earns; stops at
// the first spell the team cannot pay for.
void opetaLoitsut(Peli& peli, int16_t joukkue, int16_t glad, Varustus tapa);

}  // namespace ulvera
