// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game remembers of its past: every team at every month start and at
// every year end. It lives beside the world, never in the save file; a companion
// file of its own keeps it beside each save.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/vakiot.h"

namespace ulvera {

// One team as a month starts.
struct Kuukausikirjaus {
  int16_t vuosi = 0;
  int16_t kuukausi = 0;  // 1..12
  int16_t divisioona = 0;
  int16_t sija = 0;  // rank in the division's table as it now stands
  int16_t sarjavoitot = 0;
  int32_t rahat = 0;
  int16_t tyytyvaisyys = 0;
  int16_t gladiaattoreita = 0;
  int32_t taitosumma = 0;  // each gladiator's best skill, summed

  bool operator==(const Kuukausikirjaus&) const = default;
};

// One team as its year ends, before promotion, retirements and the new season.
struct Vuosikirjaus {
  int16_t vuosi = 0;
  int16_t divisioona = 0;
  int16_t sija = 0;  // final rank in the division
  int16_t sarjavoitot = 0;
  bool mestari = false;    // won division 1
  int16_t cupkierros = 0;  // last cup round played 1..4; cup_voitettu for the winner
  int32_t kaadot = 0;      // the year's kills of the gladiators still in the team

  bool operator==(const Vuosikirjaus&) const = default;
};
inline constexpr int16_t cup_voitettu = 5;

struct JoukkueenHistoria {
  std::vector<Kuukausikirjaus> kuukaudet;  // oldest first
  std::vector<Vuosikirjaus> vuodet;

  bool operator==(const JoukkueenHistoria&) const = default;
};

struct Historia {
  std::array<JoukkueenHistoria, joukkueita + 1> joukkueet{};  // teams 1..16; 0 unused

  JoukkueenHistoria& joukkue(int16_t t) { return joukkueet[static_cast<std::size_t>(t)]; }
  const JoukkueenHistoria& joukkue(int16_t t) const { return joukkueet[static_cast<std::size_t>(t)]; }
  bool operator==(const Historia&) const = default;
};

// The league as one ladder: division 1's first is 1, division 4's last is 16.
constexpr int16_t sarjatikas(int16_t divisioona, int16_t sija) {
  return static_cast<int16_t>((divisioona - 1) * sijoja + sija);
}

}  // namespace ulvera
