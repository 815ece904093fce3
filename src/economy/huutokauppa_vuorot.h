// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order of the bidding turns and the end of the auction.

namespace ulvera {

struct Peli;

// Passes the turn on, and on again after every computer turn and every human turn
// that is being given up, until a human team must bid or the auction has ended.
void siirraTarjousvuoro(Peli& peli);

// After the last turn: the recruits join the teams holding their bids.
void lopetaHuutokauppa(Peli& peli);

}  // namespace ulvera
