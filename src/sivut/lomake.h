// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gladiator sheet (Frame1): one gladiator with his team-mates' portraits,
// attributes, skills, equipment, spells and the factors that change his skills.
// During a battle it also sets up the acting gladiator's command buttons.

#include <cstdint>
#include <string>

#include "core/tietueet.h"
#include "peli/lomakkeen_valinta.h"

namespace ulvera {

struct Luettelot;
struct Peli;

// Writes the sheet of the gladiator it shows from the world: portraits, facts,
// attributes, skills, equipment, spells and factors, and during a battle the acting
// gladiator's command buttons. Part of the screens' refresh (paivitaNaytto).
void kirjoitaLomake(Peli& peli);

// A click on portrait hkuvat(i), 1..9.
void hkuvaa(Peli& peli, int16_t i);

// Varustenappi(i), 0..2: the information box of the shown gladiator's item.
void varustenappi(Peli& peli, int16_t i);

// Loitsunamiska(i), 0..3: the information of the spell in slot i + 1 on the commentary line.
void loitsunamiska(Peli& peli, int16_t i);

// The button vaikuttavat_loitsut: the list of spells acting on the shown gladiator.
std::string vaikuttavatLoitsutTeksti(const Luettelot& luettelot, const Gladiaattori& g);
void vaikuttavatLoitsut(Peli& peli);

}  // namespace ulvera
