// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month: its start (payments, the month's events, a new recruit pool and the
// auction), the start of its matches and its end.

namespace ulvera {

struct Peli;

// Runs the month start; it ends at the first human bidding turn, or in the city.
void kuukaudenAlku(Peli& peli);

// Starts the month's matches after the last player's turn.
void aloitaOttelut(Peli& peli);

// Heals and re-equips everyone, shows the month's results and starts the next month.
void kuukaudenLoppu(Peli& peli);

}  // namespace ulvera
