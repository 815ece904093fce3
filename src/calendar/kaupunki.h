// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city panel: the human players' free turns between the auction and the
// month's matches, and the end of a turn.

#include <cstdint>

namespace ulvera {

struct Peli;

// Shows and refreshes the city panel for the current team.
void naytaKaupunki(Peli& peli);

// A city button cityb(i).
void cityNappi(Peli& peli, int16_t i);

// The screen's resting state for the current team, which most menu and city
// commands return to first: the gladiator menu, the sheet and the opponent button.
void lepotila(Peli& peli);

// cityb(0): the end of the current player's turn.
void lopetaVuoro(Peli& peli);

// The player choice dialog of a game with several players.
void valitsePelaaja(Peli& peli);

// True when the human team may end its turn; otherwise tells why.
bool vuoronLopetusSallittu(Peli& peli, int16_t joukkue);

}  // namespace ulvera
