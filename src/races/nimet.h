// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Name lists and the names of new gladiators: elvish compounds for the elf-like
// races, Norse dwarf names for the dwarves and English-sounding names for the rest.

#include <array>
#include <cstdint>

#include "core/kiintea_teksti.h"

#include "core/luettelot.h"

namespace ulvera {

struct Peli;

Nimilistat alustaNimet();

// A name that suits a new gladiator of the race; any two gladiators may share one.
Teksti<20> uusiNimi(Peli& peli, int16_t rotu);

}  // namespace ulvera
