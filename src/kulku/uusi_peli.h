// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a new game: the questions to the players and the building of a whole
// new world. Every question that can cancel is asked before anything changes, so
// a cancelled new game leaves a running game exactly as it was.

namespace ulvera {

struct Peli;

// The title window's "Aloita uusi peli". True when a new game was made; its first
// month has not started yet, which the caller does next.
bool aloitaUusiPeli(Peli& peli);

// The menu entry "Uusi peli": asks for confirmation first. True as above.
bool uusiPeliValikosta(Peli& peli);

}  // namespace ulvera
