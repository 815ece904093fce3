// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every newcomer shares, rolled recruit or legendary hero: the bare starting
// equipment, the toughness value and the salary computed from it.

#include <cstdint>

#include "core/tietueet.h"

namespace ulvera {

struct Luettelot;

inline constexpr int16_t taysi_ammusmaara = 20;  // missiles are topped up to this every month end

// Bare fist, a bow class without a bow, full missiles, no armour.
void annaAlokkaanVarusteet(Gladiaattori& g);

// The melee class 1..4 with the largest attack + parry; the lower class wins a tie,
// and 0 (the fist) when no class has any skill.
int16_t parasLahiaselaji(const Gladiaattori& g);

// Toughness without the equipment share: the best melee class's attack and parry,
// the best casting skill, three times the attribute maxima and the better missile attack.
int16_t kovuus(const Gladiaattori& g);

// Toughness with a tenth of the equipment's list value: the fighting value of
// formations, computer battles, blessings and the toughness statistics.
int16_t kovuusVarusteineen(const Luettelot& luettelot, const Gladiaattori& g);

// Monthly salary: Int((kovuus / (ika - 10))^2 / 10). Young, tough gladiators cost most.
int16_t laskePalkka(const Gladiaattori& g);

}  // namespace ulvera
