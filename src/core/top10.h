// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picking the ten best gladiators of the league by some value: the TOP 10
// statistics lists and the all-time list of killers share it.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/tietueet.h"

namespace ulvera {

struct Maailma;

struct Top10Rivi {
  int16_t joukkue = 0;
  int16_t paikka = 0;
  float arvo = 0.0F;

  bool operator==(const Top10Rivi&) const = default;
};

// Writes every gladiator's value into his lajittelu and picks the best ten,
// highest value first. Equal values go by the league standing of their teams
// (lower division, then lower place), and within one team by slot. A picked
// gladiator's lajittelu becomes -99. Only slots 1..lkm of teams 1..16 count, so
// with fewer than ten gladiators in the league the result is shorter.
std::vector<Top10Rivi> valitseTop10(Maailma& maailma, const std::function<float(const Gladiaattori&)>& arvo);

}  // namespace ulvera
