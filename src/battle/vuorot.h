// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turn control of a battle: rounds, the order in which the gladiators act, the OK
// button, the quick round and the commands of the battle panel.

#include <cstdint>

namespace ulvera {

struct Peli;

// A gladiator's spell effects lose one round; an effect that runs out is cleared.
void kulutaVaikutukset(Peli& peli, int16_t joukkue, int16_t glad);

// A picked, conscious gladiator without a confusion spell on him.
bool voiToimia(const Peli& peli, int16_t joukkue, int16_t glad);

// Begins a round: side 1 and 2 reset, the round counter up and shown in the header.
// False when the round limit has decided the battle.
bool aloitaKierros(Peli& peli);

// The next actor of the round by the alternating formation places, side 2 first;
// false when the round is over. Confused gladiators passed over lose their turn.
bool seuraavaToimija(Peli& peli);

// Passes the turn on to the next actor; a computer actor acts at once, and the
// turn goes on until a human actor or the OK button waits, or the battle ends.
void seuraavaVuoro(Peli& peli);

// Ends an action whose commentary the player reads (blow, shot, reload, spell):
// the OK button is shown and focused, unless a quick round runs.
void naytaOk(Peli& peli);

// Whether the OK button waits (then only OK / Enter act).
bool okOdottaa(const Peli& peli);

// isonappi "OK" or Enter.
void taisteluOk(Peli& peli);

// Suuntanappi(0..8).
void suuntanappi(Peli& peli, int suunta);

// shoot(2) "Pikakierros" or key P: the computer plays the rest of the round.
void pikakierros(Peli& peli);

// "Taistele loppuun" or key L: OK and quick rounds, exactly as the player would
// press them, until this battle is decided. Stops before the next battle's first OK.
void taisteleLoppuun(Peli& peli);

// shoot(0) "Ammu" or key A.
void ammuNappi(Peli& peli);

// casting(0..3): the actor casts the spell of slot i + 1.
void loitsiNappi(Peli& peli, int i);

// A click on figure se(f) or its overlay ef(f).
void hahmoaKlikattu(Peli& peli, int f);

}  // namespace ulvera
