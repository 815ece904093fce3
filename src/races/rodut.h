// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race catalogue: the dice of a race's attributes, its size and its fixed
// bonuses. Built once at start-up; a gladiator refers to his race by number.

#include <array>
#include <cstdint>

#include "core/kiintea_teksti.h"
#include "core/vakiot.h"

#include "core/luettelot.h"

namespace ulvera {

struct Luettelot;
struct Peli;

// The 36 races with their dice, sizes and bonuses.
Rotutaulukko alustaRodut();

// Race numbers in the alphabetical order of their names, compared as the stored
// 20-character Windows-1252 fields byte by byte ("Jänis" before "Jäämies", "Örkki" last).
std::array<int16_t, rotuja> rotujenJarjestys(const Rotutaulukko& rodut);

// One roll of attribute k (1..4) for the race, without kestolisa.
int16_t heitaOminaisuus(Peli& peli, int16_t rotu, int k);

// The largest value attribute k can have for the race; Kesto includes kestolisa.
int16_t rodunMaksimi(const Luettelot& luettelot, int16_t rotu, int k);

}  // namespace ulvera
