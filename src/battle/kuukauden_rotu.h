// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race of the month: the race whose god won this month's struggle of the
// gods. Its gladiators do double damage and their spells work twice as hard.

#include <cstdint>
#include <string>

namespace ulvera {

struct Luettelot;
struct Peli;

// Draws the month's race 0..35, every race equally likely.
void valitseKuukaudenRotu(Peli& peli);

// The god's blessing of a deed by a gladiator of the race: "Onnetar siunaa teon!".
std::string kuukaudenJumala(int16_t rotu);

// The commentary line of the city and the battle set-up naming the month's race.
std::string kuukaudenRotuTeksti(const Luettelot& luettelot, int16_t rotu);
std::string kuukaudenRotuTeksti(const Peli& peli);

// The factor of a deed (damage, spell effect) by a gladiator of the race: 2 for the
// month's race, whose god first blesses it in a message box unless a quick round
// runs; 1 for every other race.
int16_t siunaus(Peli& peli, int16_t rotu, bool pikakierros);

}  // namespace ulvera
