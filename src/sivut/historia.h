// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Historia": the recorded history of the running game in its window, opened on
// the team whose turn it is.

namespace ulvera {

struct Historianakyma;
struct Peli;

// The history with every team's name, colour and side as they stand now; the
// current team chosen when it is human, else the first human team.
Historianakyma historianakyma(const Peli& peli);

// Opens the window; nothing happens while no game runs.
void naytaHistoria(Peli& peli);

}  // namespace ulvera
