// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a battle: knock-out victory, the round limit's jury or lot, the
// after-match morale and counts, and experience turned into skill gains.

#include <cstdint>

namespace ulvera {

struct Peli;

// How a battle was decided.
enum class Ratkaisu { Kaatuminen, Tuomarit, Arpa };

// The battle is decided: the commentary names the winner and how (a knock-out also
// in a box, as the jury and the lot have theirs), the winner and loser are recorded
// in the battle state for the match day, and the battle takes no more commands.
void taisteluVoitettu(Peli& peli, int16_t voittaja, int16_t haviaja, Ratkaisu ratkaisu = Ratkaisu::Kaatuminen);

// Round limit reached: the computer team wins by the jury's decision, between two
// human teams a lot decides. Shows the message and ends the battle.
void kierrosrajaTaynna(Peli& peli);

// Wins, losses and the players' morale after a match.
void ottelunJalkeen(Peli& peli, int16_t voittaja, int16_t haviaja);

// Experience marks of every gladiator of the team into skill gains; a human team
// sees the report.
void kehitaKykyja(Peli& peli, int16_t joukkue);

}  // namespace ulvera
