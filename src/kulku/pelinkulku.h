// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game flow lends the rules what they cannot do from below it.

namespace ulvera {

struct Peli;

// The month start autosaves (when the game has a folder for it) and the end of the
// last player asks for a new game, built as the title window builds one.
void kytkePelinkulku(Peli& peli);

}  // namespace ulvera
