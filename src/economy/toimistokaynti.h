// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Now and then at month start a gladiator of a human team drops into the manager's
// office to ask for better gear or just to talk. Pure flavour: the visit changes
// nothing, the player only reads it.

#include <cstdint>
#include <string>

#include "core/tietueet.h"

namespace ulvera {

struct Peli;

// The month's visit, in four months of five: one human team drawn, its visitor
// drawn among the fit ordinary gladiators, and his words in a box titled with
// the team's name.
void toimistokaynti(Peli& peli);

// The visitor of the team: the fit, ordinary gladiator with the highest draw
// (the lowest slot on a tie); 0 when the team has nobody to send.
int16_t valitseVierailija(Peli& peli, int16_t joukkue);

// The request for the weakest item (melee, missile, armour; the first on equal
// rows) with the opening word 1..4 and the closing mark 1 "." or 2 "!".
std::string varustepyynto(const Gladiaattori& g, int16_t avaussana, int16_t loppumerkki);

// The chat remark c = 1..105 of the team's gladiator. The idol remark draws a
// gladiator of teams 13..16 (a team without gladiators is never named while
// another of them has some).
std::string jutustelu(Peli& peli, int16_t joukkue, const Gladiaattori& g, int16_t c);

// "Nimi tulee toimistoosi ja sanoo:" and the remark; verb 1..8.
std::string kayntiteksti(const Gladiaattori& g, int16_t verbi, const std::string& huomautus);

}  // namespace ulvera
