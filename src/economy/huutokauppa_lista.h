// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The auction screen on the shared list panel: the recruit list, the bid buttons
// and the hint on the commentary line.

#include <string>

#include "core/tietueet.h"

namespace ulvera {

struct Maailma;
struct Peli;

// The list header and the row of pool entry i, columns lined up for a fixed-pitch font.
std::string varvattavienOtsikko();
std::string varvattavanRivi(const Peli& peli, int16_t i);

// Rebuilds the rows while the auction screen is shown; the selection stays.
void paivitaVarvattavat(Peli& peli);

// The bid and pass buttons: enabled only on the current team's own turn of a running auction.
void paivitaTarjousnapit(Peli& peli);

// The commentary line of the inn: whose turn it is, or that the auction is over.
std::string huutokaupanVihje(const Maailma& maailma);

// "Pois": the player's own first gladiator on the sheet and the city panel.
void palaaKaupunkiin(Peli& peli);

}  // namespace ulvera
