// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the history window shows: the recorded history and, for every team, the
// name, colour and side the game knows it by now.

#include <array>
#include <cstdint>
#include <string>

#include "core/historia.h"
#include "core/vakiot.h"

namespace ulvera {

struct Historianakyma {
  struct Joukkue {
    std::string nimi;  // trimmed
    Vari vari{};
    bool ihminen = false;

    bool operator==(const Joukkue&) const = default;
  };
  std::array<Joukkue, joukkueita + 1> joukkueet{};  // teams 1..16
  int16_t valittu = 1;                              // the team shown first
  Historia historia;

  bool operator==(const Historianakyma&) const = default;
};

}  // namespace ulvera
