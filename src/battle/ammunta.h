// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bows and crossbows: the shoot command, aiming by a click, reloading a crossbow,
// and the computer's shot.

#include <cstdint>

namespace ulvera {

struct Maailma;
struct Peli;

// The shooting prompt while the player aims.
inline constexpr const char* ampumiskehote = "Valitse kohde hiirellä tai paina ESC peruaksesi.";

// A missile weapon and missiles left. With ilmoita the reason why not is shown:
// "Ei ole heittoasetta." or "Ammukset ovat loppuneet.".
bool voiAmpua(Peli& peli, int16_t joukkue, int16_t glad, bool ilmoita);

// A picked, conscious gladiator of the other side stands on one of the eight squares around him.
bool lahitaistelussa(const Maailma& maailma, int16_t joukkue, int16_t glad);

// The actor's shoot command: refusals keep his turn; an unloaded crossbow is
// reloaded (the turn is used); otherwise aiming starts (screen code 1).
void ammu(Peli& peli);

// A click on figure f while aiming: the own side is refused, an unconscious enemy
// too; any other enemy is shot.
void ammuKohteeseen(Peli& peli, int f);

// The computer's shot: reloads an unloaded crossbow, else shoots the enemy of ammuttava().
void tietokoneAmpuu(Peli& peli);

}  // namespace ulvera
