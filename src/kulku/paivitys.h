// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one refresh of the screen model from the game state. The rules change the
// world and say what the screens speak of (which team the header is for, what the
// game waits for); the view calls this after each command and before each dialog,
// then draws what the model says.

namespace ulvera {

struct Peli;

// The screen code and the big OK from Vuoro; the header and the gladiator sheet from
// the world, for the team and gladiator they show; the figures' tooltips and bars
// while the arena shows.
void paivitaNaytto(Peli& peli);

}  // namespace ulvera
