// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cup winner's prize and ceremony.

#include <cstdint>

namespace ulvera {

struct Peli;

// 1500 kr and the town's cheers for the winner of the final (no win bonus is paid
// for the final itself); the team is marked this year's cup winner.
void cupmestaruus(Peli& peli, int16_t joukkue);

}  // namespace ulvera
