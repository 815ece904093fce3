// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Steps, exchanging places and the push of a hard melee blow.

#include <cstdint>
#include <string>

namespace ulvera {

struct Peli;

// The actor's step in direction 0..8 (4 passes). A step at a conscious enemy strikes him.
void liiku(Peli& peli, int suunta);

// The actor moves one square in direction 0..8 without passing the turn on: onto an
// empty square, or changing places with a team-mate or a lying enemy. False, and
// nothing done, when the square is outside, holds a standing enemy, or a stop
// spell holds him. The computer's walk uses it too.
bool astu(Peli& peli, int suunta);

// Two gladiators exchange squares.
void vaihdaPaikkaa(Peli& peli, int16_t joukkue1, int16_t glad1, int16_t joukkue2, int16_t glad2);

// What a push did: extra damage to the struck gladiator and, after a collision,
// the gladiator run into with his extra damage and his kesto_nyt at that moment.
struct Tonaisu {
  int16_t lisavahinko = 0;
  int16_t tormatty_joukkue = 0;  // 0: nobody was run into
  int16_t tormatty_glad = 0;
  int16_t tormatty_vahinko = 0;
  int16_t tormatty_kesto = 0;
};

// The push of the actor's melee blow that hit gladiator (joukkue, glad): n is the
// blow's damage before armour minus the struck gladiator's race size; nothing
// happens when n <= 0. The push's lines are appended to kommentti.
Tonaisu tonaise(Peli& peli, int16_t joukkue, int16_t glad, int n, std::string& kommentti);

// The collision damage of the gladiator run into (after the struck one's own
// damage); the actor is credited with a knock-out. Appends its lines to kommentti.
void tonaisyvahinko(Peli& peli, const Tonaisu& tonaisu, std::string& kommentti);

}  // namespace ulvera
