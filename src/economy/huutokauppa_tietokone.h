// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer managers' bidding: within a budget set by the division, the recruit
// of the type the team needs (or a legendary hero) who is cheapest for his worth.

#include <cstdint>

namespace ulvera {

struct Gladiaattori;
struct Joukkue;
struct Maailma;
struct Peli;

// 1428, 1071, 714 and 357 kr in divisions 1..4. Only a bid already on a recruit is
// compared with it, never the amount the team would bid.
int32_t tarjousbudjetti(const Joukkue& joukkue);

// What a computer manager bids: the least acceptable bid, a little more for a hero.
int32_t tietokoneenMaara(const Gladiaattori& varvattava);

// The pool entry the team bids for on its turn, 0 for none.
int16_t tietokoneenValinta(const Maailma& maailma, int16_t joukkue);

// The team's bid of its turn, if it makes one; the turn itself is passed by the caller.
void tietokoneenTarjous(Peli& peli, int16_t joukkue);

}  // namespace ulvera
