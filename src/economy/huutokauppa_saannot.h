// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the human bid, the computer managers and the turn order share: standings,
// who holds a bid, the least acceptable bid, the race rule and placing a bid.

#include <cstdint>
#include <limits>

#include "core/tietueet.h"

namespace ulvera {

struct Joukkue;
struct Maailma;
struct Peli;

// A bid is stored in a 16-bit word: anything larger would wrap negative.
inline constexpr int32_t suurin_tarjous = std::numeric_limits<int16_t>::max();

// 1 = first place of division 1 .. 16 = last place of division 4.
inline constexpr int16_t viimeinen_sijoitus = 16;
int16_t sijoitus(const Joukkue& joukkue);

// The team of that rank, 0 when no team holds it.
int16_t joukkueSijoituksella(const Maailma& maailma, int16_t sijoitus);

// Some team holds a bid on the recruit. A bid of 0 kr on a recruit without salary
// is a bid like any other.
bool onTarjottu(const Gladiaattori& varvattava);

// Five times the salary for the first bid, afterwards ten more than the bid held.
int32_t vahimmaistarjous(const Gladiaattori& varvattava);

bool rotuJoukkueessa(const Joukkue& joukkue, int16_t rotu);

// The team holds the bid on a pool recruit of that race other than entry `paitsi`.
bool rotuVarattuna(const Maailma& maailma, int16_t joukkue, int16_t rotu, int16_t paitsi = 0);

// A team may not have two of one race, counting both its gladiators and the
// recruits it holds (the recruit itself included).
bool rotuEstaa(const Maailma& maailma, int16_t joukkue, int16_t varvattava);

// The team pays the bid at once; the team it outbids gets its own bid back. The
// recruit list is rebuilt where the turns stop: at a player's turn or the end.
void asetaTarjous(Peli& peli, int16_t joukkue, int16_t varvattava, int16_t maara);

}  // namespace ulvera
