// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player renames his current gladiator ("Vaihda gladiaattorin nimi").

namespace ulvera {

struct Peli;

// Renames (nykyjoukkue, nykyglad). A legendary hero keeps his name; an empty answer
// or a cancel changes nothing; a longer answer is cut to the field's 20 characters.
// A character the save file cannot hold is refused and the name asked again.
void vaihdaNimi(Peli& peli);

}  // namespace ulvera
