// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the history as the game goes: every team at every month start and at
// every year end. Only reads the world and rolls no dice, so a game plays the
// same with or without it.

#include <cstdint>

#include "core/historia.h"
#include "core/maailma.h"

namespace ulvera {

// The gladiator's best skill: his highest attack, parry or dodge value.
int16_t parasTaito(const Gladiaattori& gladiaattori);

// Every team as the month of the world now starts; a month already written for a
// team is written anew, so a history never holds one month twice.
void kirjaaKuukausi(Historia& historia, const Maailma& maailma);

// Every team as the year of the world ends: run before the year end changes
// anything.
void kirjaaVuodenLoppu(Historia& historia, const Maailma& maailma);

}  // namespace ulvera
