#pragma once
// The league: which team stands on each place of each division, and the season's
// double round robin that follows from the places.

namespace ulvera {

struct Maailma;

// sarjapaikat[place][division] from every team's division and place; a place no
// team holds reads 0.
void rakennaSarjapaikat(Maailma& maailma);

// otteluohjelma[side][match][round][division] from sarjapaikat and the pairs of
// places: rounds 4..6 repeat rounds 1..3 with the same sides.
void rakennaOtteluohjelma(Maailma& maailma);

}  // namespace ulvera
