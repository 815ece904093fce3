// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The human players: switching between their teams, a newcomer taking over a
// computer team, resigning, the way every player leaves (resignation or the
// board's assassin), the end of the game when nobody is left, and team names.

#include <cstdint>
#include <string>

#include "core/tietueet.h"

namespace ulvera {

struct Luettelot;
struct Maailma;
struct Peli;

// What is left after a player has gone.
enum class PelinJatko {
  Jatkuu,   // the game goes on with the other players
  UusiPeli, // a new game was built; the caller runs its first month and nothing else
  Loppuu,   // the program is closing (naytto.ohjelma_loppuu)
};

// Whether a leaving player is followed by the player choice dialog. The month start
// must not open it in the middle of its payments.
enum class Pelaajavalinta { Avataan, Ohitetaan };

// The n-th human team (1..4) in team order; 0 when there are fewer players.
int16_t ihmisjoukkue(const Maailma& maailma, int n);

// The caption of cityb(0), which depends on the number of players.
std::string lopetusnapinTeksti(const Maailma& maailma);

// The four player menu entries: the human teams' names, the current one ticked;
// an entry without a player is disabled and reads "3. pelaajan joukkue".
void paivitaPelaajavalikko(Peli& peli);

// Makes a human team current: on the auction screen its auction screen, elsewhere
// its header and sheet (and the city when the city is shown).
void vaihdaPelaaja(Peli& peli, int16_t joukkue);

// The menu entry Pelaaja n (F5..F8, n = 1..4). Refused while a battle or a
// formation is on the screen, where the current team is the acting one.
void pelaajavalikko(Peli& peli, int n);

// "Uusi pelaaja": a newcomer takes over a computer team of the lowest division
// that holds a human team, with the newcomer's capital of its division.
void uusiPelaaja(Peli& peli);

// "Jätä eroanomus": the current player resigns when he confirms it.
PelinJatko eroa(Peli& peli);

// The team's player leaves the game. The computer takes the team over on fair
// terms; when nobody is left the game ends (pelinLoppu).
PelinJatko pelaajaPoistuu(Peli& peli, int16_t joukkue, Pelaajavalinta valinta);

// Nobody is left: a new game or the end of the program. Never Jatkuu.
PelinJatko pelinLoppu(Peli& peli);

// What the team owns as a computer manager counts it: the list prices of the
// equipment, five salaries of each gladiator and the value of the spells known.
int32_t joukkueenArvo(const Luettelot& luettelot, const Joukkue& joukkue);

// The computer's starting money in a division, 9000 - 2000 x division.
int32_t aloitusrahat(int16_t divisioona);

// "Vaihda joukkueen nimi": renames the current team.
void nimeaJoukkue(Peli& peli);

}  // namespace ulvera
