// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The league: which team stands on each place of each division, and the season's
// double round robin that follows from the places.

#include <cstdint>

namespace ulvera {

struct Maailma;

// League round 1..6 of a league month: the league months among months 1..kuukausi.
int16_t sarjakierros(int16_t kuukausi);

// The team's opponent in the league round of the month; 0 when it has none.
int16_t sarjavastustaja(const Maailma& maailma, int16_t joukkue, int16_t kuukausi);

// sarjapaikat[place][division] from every team's division and place; a place no
// team holds reads 0.
void rakennaSarjapaikat(Maailma& maailma);

// otteluohjelma[side][match][round][division] from sarjapaikat and the pairs of
// places: rounds 4..6 repeat rounds 1..3 with the same sides.
void rakennaOtteluohjelma(Maailma& maailma);

}  // namespace ulvera
