// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The league's text pages: the month's round results, the tables and the current
// team's year schedule. Each goes to the player as a fixed-pitch page.

namespace ulvera {

struct Peli;

// Results of this month's league round, division by division. A match in which
// neither computer team fielded anybody has no winner and reads "0 - 0".
void naytaKierroksenTulokset(Peli& peli);

// The four division tables, ordered first.
void naytaSarjataulukot(Peli& peli);

// The year's matches of the current team month by month, with the results so far.
void naytaOtteluohjelma(Peli& peli);

}  // namespace ulvera
