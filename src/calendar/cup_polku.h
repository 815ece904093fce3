// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bracket in the save file: the file keeps no bracket of its own, only each
// team's match and side in every round (its cup fields).

namespace ulvera {

struct Maailma;

// Before a save: every team's match and side of rounds 1..4 from the bracket.
// Places nobody holds yet are skipped, so scratch team 0 keeps its zeros.
void tallennaCuppolku(Maailma& maailma);

// After a load: the bracket rebuilt from the teams' match and side fields.
void palautaCupkaavio(Maailma& maailma);

}  // namespace ulvera
