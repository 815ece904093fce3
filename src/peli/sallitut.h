// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which inputs the game takes now: one table over what it waits for (Peli::vuoro)
// and whose gladiator acts. The menus, the keys and the buttons all ask it.

#include <cstdint>

#include "ui/valikko.h"

namespace ulvera {

struct Peli;

enum class Syote : int8_t {
  Kaupunki,           // the city's buttons
  Koulu,              // the school's buttons
  Muodostelma,        // the formation panel's buttons and keys
  Taistelunappaimet,  // the battle's keys: on the battle screen, not while aiming
  TaistelunOk,        // OK of a battle that waits for it
  Taistelukomento,    // a move, shot, spell or quick round of a human's gladiator (aiming included)
  KohteenPeruutus,    // Esc while a shot or a spell waits for its target
};

bool sallittu(const Peli& peli, Syote syote);

// A menu command: its menu and entry enabled, and while the month's matches run
// nothing that could change a team or the turn.
bool sallittu(const Peli& peli, Komento komento);

// A battle is on the arena and undecided.
bool taisteluKaynnissa(const Peli& peli);

}  // namespace ulvera
