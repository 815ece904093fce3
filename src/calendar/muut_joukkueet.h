// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The other-teams list on the list panel: the fifteen teams other than the current
// one, whose gladiators can be looked at on the sheet.

#include <cstdint>

namespace ulvera {

struct Peli;

// cityb(10): opens the list with its first team on the sheet.
void avaaMuutJoukkueet(Peli& peli);

// The team of row `rivi` (0..14) for the current team: its own index is skipped.
int16_t muunJoukkueenIndeksi(int16_t nykyjoukkue, int rivi);

// A row click: that team becomes the viewed one, its first gladiator on the sheet.
void valitseMuuJoukkue(Peli& peli, int rivi);

// kauppab(i); only "Pois" does anything: back to the city with the own team.
void muidenJoukkueidenNappi(Peli& peli, int i);

}  // namespace ulvera
