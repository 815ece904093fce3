// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Money and the board: the monthly salaries with the board's loan, the computer
// teams' allowance, ticket income, win bonuses, the board's satisfaction and its
// last resort, the assassin.

#include <cstdint>
#include <string>

#include "calendar/pelaajat.h"
#include "core/tietueet.h"

namespace ulvera {

struct Peli;

inline constexpr int32_t tietokoneen_rahakatto = 20000;
inline constexpr int16_t tyytyvaisyys_ala = 1;
inline constexpr int16_t tyytyvaisyys_yla = 100;
// A board less satisfied than this may hire an assassin.
inline constexpr int16_t salamurharaja = 10;

// The month's wage bill: full pay for the gladiators picked to fight, half (rounded
// down) for the others.
int32_t palkkamenot(const Joukkue& joukkue);

// The month start's salaries for the month just played, teams 1..16 in order, each
// current while handled. Pays nothing after a winter-break month (the month start
// tells the players why). False when the game it belongs to ended on the way: the
// last manager was assassinated and a new game was built (its first month not yet
// started) or the program is closing (naytto.ohjelma_loppuu). The month start must
// then stop at once.
bool maksaPalkat(Peli& peli);

// A board satisfied less than 10 may have the human team's manager killed; the
// player then leaves without the player choice, as the month start is running.
PelinJatko salamurhatarkistus(Peli& peli, int16_t joukkue);

// Ticket income of a match between p and q, paid to both and told to the human
// teams. Returns the amount each team got.
int32_t lipputulot(Peli& peli, int16_t p, int16_t q);

// The board's bonus for a won match of the month (none for the cup final).
void voittobonus(Peli& peli, int16_t joukkue);

// Changes the board's satisfaction, which stays within 1..100.
void johtoporrasMuutos(Joukkue& joukkue, int muutos);

// "Johtoporras on toiveikas (70)." for a satisfaction.
std::string johtoporrasTeksti(int16_t tyytyvaisyys);

// Writes the board label of the city panel for the team.
void johtoporrasTeksti(Peli& peli, int16_t joukkue);

}  // namespace ulvera
