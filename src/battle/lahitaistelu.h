// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One attack of the actor on a target: the melee blow of a step at an enemy, and
// the missile shot, which is resolved the same way with dodging for defence.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/tietueet.h"

namespace ulvera {

struct Ase;
struct Luettelot;
struct Peli;
class Noppa;

// Kinds of isku.
inline constexpr int16_t isku_lahi = 1;
inline constexpr int16_t isku_ammus = 2;

// attack - defence + 50, kept inside 10..90 so nothing is hopeless or certain.
int16_t osumismahdollisuus(int hyokkays, int puolustus);

// A roll of 1..100 hits when it is not above the chance; the lowest tenth is critical.
constexpr bool osuu(int mahdollisuus, int heitto) { return heitto <= mahdollisuus; }
bool kriittinen(int mahdollisuus, int heitto);

// Condition, morale (rounded) and blessing minus curse: added to every attack and defence.
int taistelumuutos(const Luettelot& luettelot, const Gladiaattori& g);

// (effective strength - 10) / 2 rounded down: strength 7 gives -2.
int voimabonus(const Luettelot& luettelot, const Gladiaattori& g);

// Weapon class used by an attack of the kind: the melee class or the missile class.
int16_t aseenLaji(const Gladiaattori& g, int16_t laji);
// The weapon row used; a fist fighter uses the fist (row 1 of class 0).
const Ase& kaytettavaAse(const Luettelot& luettelot, const Gladiaattori& g, int16_t laji);

// The dice of the weapon rolled plus its fixed bonus.
int vahinkoheitto(Noppa& noppa, const Ase& ase);

// Damage of a hit before armour: strength bonus (a blow only), at least 1, then the
// race of the month's factor and the critical doubling.
int vahinkoEnnenPanssaria(int heitto, int voimalisa, int kerroin, bool kriittinen);

int hyokkaysarvo(const Luettelot& luettelot, const Gladiaattori& hyokkaaja, int16_t laji);
// A blow is parried with the melee weapon, or with the fist's fixed 10; a shot is dodged.
int puolustusarvo(const Luettelot& luettelot, const Gladiaattori& kohde, int16_t laji);

// The armour's protection, with a protection spell's share while one acts.
struct Suoja {
  int pisteet = 0;
  bool loitsu = false;
};
Suoja suoja(const Luettelot& luettelot, const Gladiaattori& kohde);

// " pisteen" for one, " pistettä" otherwise.
std::string pisteSana(int maara);

// Resolves one attack of the actor (nykyjoukkue, nykyglad) on the target, writes the
// step-by-step commentary and shows OK (unless a quick round runs). A shot spends a
// missile and leaves a crossbow unloaded.
void isku(Peli& peli, int16_t laji, int16_t kohde_joukkue, int16_t kohde_glad);

// The melee blow of the actor at a conscious enemy he steps at.
void lyo(Peli& peli, int16_t kohde_joukkue, int16_t kohde_glad);

}  // namespace ulvera
