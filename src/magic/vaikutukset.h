// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the spells acting on a gladiator add to his values.

#include <cstdint>

#include "core/tietueet.h"

namespace ulvera {

struct Luettelot;
struct Peli;

// Strength with a strength spell's boost while one acts on him.
int tehollinenVoima(const Luettelot& luettelot, const Gladiaattori& g);

// Blessing minus curse: what acting spells add to every attack, defence and casting value.
int loitsumuutos(const Luettelot& luettelot, const Gladiaattori& g);
int loitsumuutos(const Peli& peli, int16_t joukkue, int16_t glad);

}  // namespace ulvera
