// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The league tables: each division's teams in the order of their wins, and what
// a title brings to the team that wins it.

#include <cstdint>
#include <string>

#include "core/maailma.h"

namespace ulvera {

struct Peli;

// [rank][division] -> team, as sarjataulukko holds it.
using Sarjataulukot = Taulu2<int16_t, sijoja + 1, divisioonia + 1>;

// The tables from the teams' league wins. A tie goes to the team on the lower
// place (sija), so a division without wins reads places 1..4.
Sarjataulukot jarjestetytTaulukot(const Maailma& maailma);

// sarjataulukko as jarjestetytTaulukot orders it.
void jarjestaTaulukot(Maailma& maailma);

// The reward of a title, the league's or the cup's.
struct Palkinto {
  int32_t rahat = 0;
  int16_t tyytyvaisyys = 0;  // the board's joy, for a human team only
  int16_t moraali = 0;       // to every gladiator of the team
};

// Pays the prize, pleases a human team's board, tells everybody (the box is
// titled with the team's name, computer winners too), refreshes the header when
// the winner is the current team and lifts the whole team's morale.
void palkitse(Peli& peli, int16_t joukkue, const Palkinto& palkinto, const std::string& viesti);

// The championship ceremony of the team on top of division 1 after the last round.
void mestaruus(Peli& peli, int16_t joukkue);

}  // namespace ulvera
