// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gladiator types and the starting squads built from them. Computer managers and
// a player who asks for a ready-made team fill a team by type, towards the team's
// target shares (tyyppiosuudet).

#include <array>
#include <cstdint>

#include "core/tietueet.h"

namespace ulvera {

struct Maailma;
struct Peli;

inline constexpr int16_t voimatyyppi = 1;   // strength fighter
inline constexpr int16_t nopeustyyppi = 2;  // speed fighter
inline constexpr int16_t manatyyppi = 3;    // caster
inline constexpr int16_t aloitusjoukkueen_koko = 4;
// Every team's target shares of the types 1..3; no rule changes them.
inline constexpr std::array<int16_t, 4> aloitusosuudet = {0, 50, 25, 25};

// Caster when mana is at least the larger of strength and speed; otherwise the
// larger of strength and speed decides, a tie making a speed fighter.
int16_t taistelijatyyppi(const Gladiaattori& gladiaattori);

// The type whose share lies furthest below its target; ties go to the lower type.
// A team with at most one gladiator always needs a strength fighter.
int16_t tarvittavaTyyppi(const Joukkue& joukkue);

// Rolls nine candidates into scratch team 0 and hires the team's starting squad
// from them. A team that is full (with its auction reservations) gets nothing.
void aloitusjoukkue(Peli& peli, int16_t joukkue);

// Hires from the candidates already in team 0 while the team has money and fewer
// than four gladiators: each time the dearest affordable candidate of the needed
// type whose race the team lacks. Stops at the first time none qualifies.
void palkkaaEhdokkaista(Maailma& maailma, int16_t joukkue);

}  // namespace ulvera
