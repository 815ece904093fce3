// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogues of the game (races, equipment, spells, heroes, name lists). They
// are built once at start-up and only read afterwards, always as const Luettelot&.

#include "economy/varusteet.h"
#include "magic/loitsukirja.h"
#include "races/nimet.h"
#include "races/rodut.h"
#include "races/sankarit.h"

namespace ulvera {

struct Luettelot {
  Asetaulu aseet{};           // [row 0..10][class 0..6]
  Panssaritaulu panssarit{};  // 0..10, row 0 "Vaatteet"
  Loitsukirja loitsukirja{};  // 0..46, row 0 "Ei ole"
  Nimilistat nimilistat{};
  Rotutaulukko rodut{};                         // 0..35
  std::array<int16_t, rotuja> rotujarjestys{};  // race numbers in alphabetical order
  Sankaritaulukko sankarit{};                   // hero n is element n - 1
};

// Builds every catalogue in the start-up order.
Luettelot rakennaLuettelot();

}  // namespace ulvera
