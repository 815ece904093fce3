// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item information box behind the three equipment buttons of the gladiator sheet.

#include <cstdint>
#include <string>

#include "core/tietueet.h"

namespace ulvera {

struct Luettelot;
struct Peli;

// Varustenappi(0..2): melee weapon, missile weapon, armour.
inline constexpr int16_t varustenappi_lahiase = 0;
inline constexpr int16_t varustenappi_heittoase = 1;
inline constexpr int16_t varustenappi_panssari = 2;

// The item behind a button as a shop category and row: the fist is category 0,
// no missile weapon is row 0 and "Vaatteet" is armour row 0.
struct Varuste {
  int16_t laji = 0;
  int16_t rivi = 0;
};
Varuste napinVaruste(const Gladiaattori& gladiaattori, int16_t nappi);

// Only these can be sold: not the fist, not a missing missile weapon, not "Vaatteet".
bool myytavaVaruste(Varuste varuste);

struct Varustetieto {
  std::string otsikko;
  std::string teksti;
  bool myytava = false;
};

// Title and text of the information box, without the sale question.
Varustetieto varusteenTiedot(const Luettelot& luettelot, const Gladiaattori& gladiaattori, int16_t nappi);

// Shows the information of an item of the gladiator on the sheet. Outside a battle,
// for a sellable item of the team whose turn it is, the box asks whether to sell it:
// the result is true when the player answers Yes (the caller then sells the item).
bool naytaVarusteenTiedot(Peli& peli, int16_t nappi);

}  // namespace ulvera
