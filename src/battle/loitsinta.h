// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Casting in battle: the spell buttons, the usefulness test, the pre-roll, the
// target click, the computer's casting, and the spell effects kept in a
// gladiator's effect slots.

#include <cstdint>
#include <string>

namespace ulvera {

struct Gladiaattori;
struct Luettelot;
struct Peli;

// The prompt while the player chooses a spell target.
inline constexpr const char* kohdeohje = "Valitse kohde hiirellä tai paina ESC peruaksesi.";

// The spell of that type acting on the gladiator (the last matching effect slot); 0 for none.
int16_t vaikuttavaLoitsu(const Luettelot& luettelot, const Gladiaattori& g, int16_t tyyppi);
int16_t vaikuttavaLoitsu(const Peli& peli, int16_t joukkue, int16_t glad, int16_t tyyppi);

// Any effect slot holds a spell.
bool onVaikutuksia(const Gladiaattori& g);
bool onVaikutuksia(const Peli& peli, int16_t joukkue, int16_t glad);

// Clears every effect slot.
void poistaVaikutukset(Peli& peli, int16_t joukkue, int16_t glad);

// The spell slot 1..4 holding that spell (the last match); 0 for none.
int16_t loitsunPaikka(const Peli& peli, int16_t joukkue, int16_t glad, int16_t loitsu);

// The spell command of the actor for slot i + 1 (i = 0..3): refused in melee contact.
// The battle's button entry checks first that a human's command may be given.
void loitsukomento(Peli& peli, int i);

// The human's casting of spell slot i (mana, usefulness, pre-roll); on success the
// target is chosen by a click (screen code 12), which Esc cancels at no cost.
void aloitaLoitsu(Peli& peli, int16_t joukkue, int16_t glad, int16_t i);

// A click on a conscious gladiator while the spell target is chosen. A refusal
// keeps the choice open; an accepted target costs the mana and is resolved.
void valitseLoitsunKohde(Peli& peli, int16_t joukkue, int16_t glad);

// The computer's casting of spell slot i of the actor: target, mana, pre-roll, resolution.
void tietokoneLoitsii(Peli& peli, int16_t i);

// Resolves the spell of the battle state cast by (joukkue, glad) on the target:
// resistance, effect, learning, the commentary and the OK button.
void ratkaiseLoitsu(Peli& peli, int16_t joukkue, int16_t glad, int16_t kohde_joukkue, int16_t kohde_glad);

}  // namespace ulvera
