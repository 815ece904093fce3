// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The school: a gladiator's attribute raised by one point for money, up to the
// most his race can roll. The computer managers use the same training step
// without the dialogs.

#include <cstdint>

namespace ulvera {

struct Gladiaattori;
struct Luettelot;
struct Maailma;
struct Peli;

// Attribute numbers 1 voima, 2 nopeus, 3 mana, 4 kesto (as ominaisuus_* of the races).
int16_t& ominaisuudenArvo(Gladiaattori& g, int ominaisuus);
int16_t ominaisuudenArvo(const Gladiaattori& g, int ominaisuus);

// One training step costs the attribute's current value × 10 kr.
int32_t koulutuksenHinta(const Gladiaattori& g, int ominaisuus);

// True while the attribute is below the most the gladiator's race can roll.
bool alleRodunMaksimin(const Luettelot& luettelot, const Gladiaattori& g, int ominaisuus);

// The training step without dialogs: the attribute + 1, endurance filled to the
// full, and speed sharpening every weapon skill, mana every spell and the spell
// resistance. The caller checks the race maximum and pays.
void koulutusaskel(Maailma& maailma, int16_t joukkue, int16_t glad, int ominaisuus);

// Opens the school for the player in turn, whose team has gladiators.
void avaaKoulu(Peli& peli);

// advbutton(i) of the school: 0 leaves for the city, i = 2..5 trains attribute i - 1
// of the gladiator on the sheet.
void kouluNappi(Peli& peli, int i);

// Enables each choice button while the sheet's gladiator is below his race maximum.
void paivitaKoulunNapit(Peli& peli);

}  // namespace ulvera
