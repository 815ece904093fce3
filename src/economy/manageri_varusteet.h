// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a computer manager picks the class and the row of an item.

#include <cstdint>

#include "core/tietueet.h"
#include "races/alokas.h"

namespace ulvera {

struct Luettelot;
class Noppa;

// The rows a division's computer teams buy from.
struct Rivirajat {
  int16_t alin = 1;
  int16_t ylin = 1;
};
Rivirajat rivirajat(int16_t divisioona);

// Crossbow only for a gladiator clearly better with it than with the bow.
int16_t toivottuHeittoaselaji(const Gladiaattori& g);

// Random: each later affordable row replaces the choice on a coin toss.
// Halvin: the first affordable row. Kallein: the last.
enum class Rivivalinta { Satunnainen, Halvin, Kallein };

// A row of the division's range whose list price the team can pay; 0 for none.
int16_t valitseRivi(const Luettelot& luettelot, Noppa& noppa, const Joukkue& joukkue, int16_t laji,
                    Rivivalinta valinta);

}  // namespace ulvera
