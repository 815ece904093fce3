// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop view tells of each battle figure on hover and in its endurance
// bar. Nothing the rules decide reads it.

namespace ulvera {

struct Peli;

// Fills naytto.areena.tiedot from the gladiators on the arena; empty places are cleared.
void paivitaHahmotiedot(Peli& peli);

}  // namespace ulvera
