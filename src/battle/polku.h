// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Path finding of the computer's gladiators: a breadth-first search over the
// arena's squares in eight directions, and the step towards the nearest enemy.

#include <array>
#include <cstdint>

#include "core/vakiot.h"

namespace ulvera {

struct Maailma;
struct Peli;

inline constexpr int16_t kartta_este = -9;
inline constexpr int16_t kartta_tavoittamaton = -1;

// Steps from the search's start square, [y][x]; kartta_este for obstacles,
// kartta_tavoittamaton for squares not reached.
using Etaisyyskartta = std::array<std::array<int16_t, areenan_leveys>, areenan_korkeus>;

struct Sijainti {
  int x = 0;
  int y = 0;
};

// Steps from the enemy's square (alku) to the actor's square (maali) when only the
// standing gladiators of the actor's team (joukkue) block the way; 0 when the actor
// cannot be reached. The grid is left as the search filled it.
int etaisyys(const Maailma& maailma, int16_t joukkue, Sijainti alku, Sijainti maali, Etaisyyskartta& kartta);

// Some picked, conscious enemy can be reached by the actor (nykyjoukkue, nykyglad).
bool vihollinenTavoitettavissa(const Maailma& maailma);

// The actor strikes the nearest enemy when it is next to him, else steps one square
// towards it; with no enemy within reach he passes.
void haePolku(Peli& peli);

}  // namespace ulvera
