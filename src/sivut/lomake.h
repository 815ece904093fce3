// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gladiator sheet (Frame1): one gladiator with his team-mates' portraits,
// attributes, skills, equipment, spells and the factors that change his skills.
// During a battle it also sets up the acting gladiator's command buttons.

#include <cstdint>
#include <string>

#include "core/tietueet.h"

namespace ulvera {

struct Luettelot;
struct Peli;

// The sheet shows gladiator g of team t from now on. Team 0 slot 0 is the auction's
// recruit. An empty team hides the sheet; a slot past the team's last shows slot 1,
// or during a battle the team's last picked gladiator.
void naytaLomake(Peli& peli, int16_t joukkue, int16_t glad);

// Chooses the sheet's gladiator again (as naytaLomake) when it shows that
// gladiator, or any gladiator of that team: one may have left or fallen.
void paivitaLomakeJosNayttaa(Peli& peli, int16_t joukkue, int16_t glad);
void paivitaLomakeJosJoukkue(Peli& peli, int16_t joukkue);

// The gladiator the sheet shows.
const Gladiaattori& lomakkeenGladiaattori(const Peli& peli);

// Writes the sheet of the gladiator it shows from the world: portraits, facts,
// attributes, skills, equipment, spells and factors, and during a battle the acting
// gladiator's command buttons. Part of the screens' refresh (paivitaNaytto).
void kirjoitaLomake(Peli& peli);

// Strength with a strength spell's boost while one acts on him.
int tehollinenVoima(const Luettelot& luettelot, const Gladiaattori& g);

// Blessing minus curse: what acting spells add to every attack, defence and casting value.
int loitsumuutos(const Luettelot& luettelot, const Gladiaattori& g);
int loitsumuutos(const Peli& peli, int16_t joukkue, int16_t glad);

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
