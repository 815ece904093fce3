// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour a team wears wherever it is shown: each human player's own, kept from
// battle to battle, and one for every computer team. The four player colours and
// the computer's vermillion stay apart also for colour-blind eyes.

#include <array>
#include <cstdint>

#include "core/vakiot.h"

namespace ulvera {

struct Maailma;

inline constexpr std::array<Vari, 4> pelaajien_varit = {Vari{0, 114, 178}, Vari{0, 158, 115}, Vari{230, 159, 0},
                                                         Vari{204, 121, 167}};
inline constexpr Vari tietokoneen_vari{213, 94, 0};

// Player number 1..4 of a human team (as the player menu counts them), 0 for a computer team.
int pelaajanumero(const Maailma& maailma, int16_t joukkue);

Vari joukkueenVari(const Maailma& maailma, int16_t joukkue);

}  // namespace ulvera
