// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spell catalogue: 46 spells in 11 types. A spell's value is at once its mana
// cost, its strength and its price factor.

#include <array>
#include <cstdint>
#include <string>

#include "core/kiintea_teksti.h"
#include "core/vakiot.h"

#include "core/luettelot.h"

namespace ulvera {

struct Luettelot;
struct Peli;

Loitsukirja alustaLoitsut();

// The effect slot a lasting type occupies; 0 for the types that act at once.
int16_t vaikutuspaikka(int16_t tyyppi);

// True for the spells the target may resist: attack, confusion, stop, both drains, curse.
bool vastustettava(const Luettelot& luettelot, int16_t loitsu);

// The last spell 1..46 with this type and value; 0 when there is none.
int16_t loitsuTyypilla(const Luettelot& luettelot, int16_t tyyppi, int16_t arvo);

// Price at the mage.
int16_t loitsunHinta(const Luettelot& luettelot, int16_t loitsu);

// The information text of a spell 1..46 at multiplier 1; empty for any other number.
std::string loitsunTiedotTeksti(const Luettelot& luettelot, int16_t loitsu);

// Writes the information of a spell on the commentary line; while a target is being
// chosen only reminds the player to pick one.
void loitsunTiedot(Peli& peli, int16_t loitsu);

}  // namespace ulvera
