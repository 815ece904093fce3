#pragma once
// The catalogues of the game (races, equipment, spells, heroes, name lists). They
// are built once at start-up and only read afterwards, always as const Luettelot&.

namespace ulvera {

struct Luettelot {};

// Builds every catalogue in the start-up order.
Luettelot rakennaLuettelot();

}  // namespace ulvera
