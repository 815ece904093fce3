#pragma once
// The end of a battle: knock-out victory, the round limit's jury or lot, the
// after-match morale and counts, and experience turned into skill gains.

#include <cstdint>

namespace ulvera {

struct Peli;

// The battle is decided: the winner and loser are recorded in the battle state for
// the match day, and the battle takes no more commands.
void taisteluVoitettu(Peli& peli, int16_t voittaja, int16_t haviaja);

// Round limit reached: the computer team wins by the jury's decision, between two
// human teams a lot decides. Shows the message and ends the battle.
void kierrosrajaTaynna(Peli& peli);

// Wins, losses and the players' morale after a match.
void ottelunJalkeen(Peli& peli, int16_t voittaja, int16_t haviaja);

// Experience marks of every gladiator of the team into skill gains; a human team
// sees the report.
void kehitaKykyja(Peli& peli, int16_t joukkue);

}  // namespace ulvera
