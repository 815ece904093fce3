// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a loaded world must satisfy before it may replace the running game: every
// number that the rules use as an index stays inside its table.

namespace ulvera {

struct Maailma;

// True when every race, weapon and armour row, hero and spell number, team and slot
// count, team number and calendar word of the saved part of the world is in range.
bool onKelvollinenTallennus(const Maailma& maailma);

}  // namespace ulvera
