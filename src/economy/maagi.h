// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mage sells every spell of the catalogue; a gladiator knows at most four, kept
// in slots 1..n without gaps, and may forget one to make room.

#include <cstdint>
#include <string>
#include <vector>

#include "core/tietueet.h"

namespace ulvera {

struct Peli;

// Known spells: the slots 1..4 that hold a spell.
int16_t loitsujenMaara(const Gladiaattori& g);
bool osaaLoitsun(const Gladiaattori& g, int16_t loitsu);

// Casting skill of a spell just learnt, rolled once: base, mana, a d11 and the race's
// bonus for the spell's type, never above the skill limit.
int16_t aloitusTaito(Peli& peli, int16_t joukkue, int16_t glad, int16_t loitsu);

// Removes spell slot i and moves the later spells down, skills with them.
void poistaLoitsu(Gladiaattori& g, int16_t i);

// Header and rows of the mage's list: every spell with its type and price.
std::string maaginOtsikko();
std::vector<std::string> maaginRivit(const Peli& peli);

// The city's mage button (the city has checked for a gladiator).
void avaaMaagi(Peli& peli);

// kauppab(0): buy the selected spell for the gladiator on the sheet.
void ostaLoitsu(Peli& peli);

// A click on a row, or kauppab(1): the spell's information on the commentary line.
void valitseLoitsurivi(Peli& peli, int rivi);

// kauppab(i) while the mage is open: buy, information, or back to the city.
void maagiNappi(Peli& peli, int i);

// The menu command "Unohda loitsu" for the current gladiator.
void unohdaLoitsu(Peli& peli);

}  // namespace ulvera
