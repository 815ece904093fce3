// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which gladiator the sheet shows. The rules choose him here; the refresh point
// writes the sheet from the world (kirjoitaLomake).

#include <cstdint>

#include "core/tietueet.h"

namespace ulvera {

struct Peli;

// The sheet shows gladiator g of team t from now on. Team 0 slot 0 is the auction's
// recruit. An empty team hides the sheet; a slot past the team's last shows slot 1,
// or during a battle the team's last picked gladiator.
void naytaLomake(Peli& peli, int16_t joukkue, int16_t glad);

// Chooses the sheet's gladiator again (as naytaLomake) when it shows that
// gladiator, or any gladiator of that team: one may have left or fallen.
void paivitaLomakeJosNayttaa(Peli& peli, int16_t joukkue, int16_t glad);
void paivitaLomakeJosJoukkue(Peli& peli, int16_t joukkue);

// The gladiator the sheet shows.
const Gladiaattori& lomakkeenGladiaattori(const Peli& peli);

// The team's gladiators the sheet can show: slots 1..this.
int16_t lomakkeenPaikkoja(const Joukkue& joukkue);

}  // namespace ulvera
