#pragma once
// The header strip above the working panels: the team, the date (and the battle
// round), the money and the race of the month.

#include <cstdint>

#include "core/vakiot.h"

namespace ulvera {

struct Peli;

// The two small squares at the end of the pink strip: light red.
inline constexpr Vari otsikkorivin_ruutu{255, 128, 128};

// Rewrites the header for the team.
void paivitaOtsikkorivi(Peli& peli, int16_t joukkue);

// Rewrites the header for the current team; during a battle for its human side
// (the acting team when both sides are human).
void paivitaOtsikkorivi(Peli& peli);

}  // namespace ulvera
