// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The knock-out cup of all sixteen teams: the bracket cupkaavio[side][match][round]
// (0 where the team is not yet known), its yearly draw and the names the bracket
// window shows.

#include <array>
#include <cstdint>
#include <string>

#include "ui/esitys.h"

namespace ulvera {

struct Maailma;
struct Peli;

inline constexpr int16_t cupkierroksia = 4;

// Matches in a cup round: 8, 4, 2, 1, and 0 for any other number.
constexpr int16_t cupotteluja(int16_t kierros) {
  constexpr std::array<int16_t, cupkierroksia + 1> otteluja = {0, 8, 4, 2, 1};
  return kierros >= 1 && kierros <= cupkierroksia ? otteluja[kierros] : 0;
}

// Cup round 1..4 of a cup month: the cup months among months 1..kuukausi.
int16_t cupkierros(int16_t kuukausi);

// The team's opponent in the month's cup round; 0 when it has no match in it
// (out of the cup, the opponent not yet known, or no cup this month).
int16_t cupvastustaja(const Maailma& maailma, int16_t joukkue, int16_t kuukausi);

// True when the month is a cup month and the team stands on a side of one of its matches.
bool onCupissa(const Maailma& maailma, int16_t joukkue, int16_t kuukausi);

// Every place of every round empty.
void tyhjennaCup(Maailma& maailma);

// Draws the first round: all rounds emptied, then the sixteen teams in random
// order onto the sides of matches 1..8 (side 1 before side 2 of each match).
void arvoCup(Peli& peli);

// Moves the winner of match `ottelu` of round `kierros` on: to match (ottelu + 1) / 2
// of the next round, side 1 from an odd match and side 2 from an even one. The
// winner of the final is crowned instead (cupmestaruus).
void etene(Peli& peli, int16_t kierros, int16_t voittaja, int16_t ottelu);

// Caption of the bracket window: "Vuoden 900 CUP-taulukko".
std::string cupIkkunanOtsikko(const Maailma& maailma);

// The bracket's labels from the bracket and the winner mark. The window takes
// them whenever it is shown, so they can never lag behind the bracket or a
// renamed team.
Cupnimet paivitaCupnimet(const Maailma& maailma);

}  // namespace ulvera
