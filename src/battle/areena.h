// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arena: its 7 x 10 squares, who stands where, the twelve figures se(0..11)
// with their effect overlays, and the sides of a battle.

#include <array>
#include <cstdint>

#include "core/vakiot.h"
#include "core/vuoro.h"

namespace ulvera {

struct Joukkue;
struct Maailma;
struct Peli;

// Square of a gladiator that takes no part in the battle.
inline constexpr int16_t poissa_areenalta = -90;

// Directions of the step commands, index 0..8; 4 is "Pass". y grows downwards.
inline constexpr int suunta_ohita = 4;
inline constexpr std::array<int, 9> suunta_dx = {-1, 0, 1, -1, 0, 1, -1, 0, 1};
inline constexpr std::array<int, 9> suunta_dy = {-1, -1, -1, 0, 0, 0, 1, 1, 1};

// Effect overlay kinds of naytaEfekti.
enum class Efektilaji : int16_t {
  Haava = 1,        // wound, by the damage
  Makaa = 2,        // lying figure, by kesto_nyt; stays until replaced
  Loitsu = 3,       // spell picture number 1..11
  Ohi = 4,          // blow or shot missed
  Torjuttu = 5,     // damage stopped, or no damage from a push
  Loitsu2 = 6,      // spell effects
  Loitsu3 = 7,
};

inline constexpr bool areenalla(int x, int y) {
  return x >= 0 && x < areenan_leveys && y >= 0 && y < areenan_korkeus;
}

// Side 1 or 2 of a team in the running battle (2 for any team that is not side 1).
int16_t puoli(const Maailma& maailma, int16_t joukkue);

// Formation place 1..6 of a slot, 0 when he has none.
int16_t muodostelmapaikka(const Joukkue& joukkue, int16_t glad);

// Slot of the team's picked gladiator (standing or lying) on the square, 0 for nobody.
int16_t gladRuudussa(const Maailma& maailma, int16_t joukkue, int x, int y);

// Who stands on a square, seen from the actor's team: 0 nobody, -slot a picked
// gladiator of nykyjoukkue, +slot one of vastustaja (conscious or not). The other
// team wins when both would be found.
int16_t kukaRuudussa(const Maailma& maailma, int x, int y);

// Any picked gladiator of either side on the square: his slot, and his team in
// *joukkue (may be null); 0 for nobody.
int16_t hahmoRuudussa(const Maailma& maailma, int x, int y, int16_t* joukkue);

// Figure index 0..11 of a gladiator (side 1 place k: k-1, side 2: k+5), -1 for none.
int hahmoindeksi(const Maailma& maailma, int16_t joukkue, int16_t glad);

// The gladiator of figure f; false when the place is empty.
bool hahmonGladiaattori(const Maailma& maailma, int f, int16_t& joukkue, int16_t& glad);

// A picked gladiator of the team with kesto_nyt > 0 remains.
bool onPystyssa(const Maailma& maailma, int16_t joukkue);

// Moves the gladiator's figure to his square.
void siirraKuva(Peli& peli, int16_t joukkue, int16_t glad);

// Shows an effect picture over figure f; nothing when the figure's gladiator is not picked.
void naytaEfekti(Peli& peli, int f, Efektilaji laji, int arvo = 0);
void naytaEfekti(Peli& peli, int16_t joukkue, int16_t glad, Efektilaji laji, int arvo = 0);

// The actor's border on or off (nothing when there is no actor).
void toimijanKehys(Peli& peli, bool paalla);

// Start square of formation place 1..6 on side 1 or 2.
struct Ruutupari {
  int16_t x;
  int16_t y;
};
Ruutupari aloitusruutu(int16_t puoli, int16_t paikka);

// Sets up the battle of team puoli1 (side 1, at the top) against puoli2 (side 2):
// the picked gladiators on the start squares of their formation places, everyone
// else off the arena, the figures, the background and round 1; then waits for OK.
// The ticket income is the match day's. The battle is fought on areena (0 the cup's,
// 1..4 a division's) and its result handed to jatko.
void aloitaTaistelu(Peli& peli, int16_t puoli1, int16_t puoli2, int16_t areena, Taistelunjatko jatko);
// A battle of its own (tests, benches): on the first side's division's arena, and
// nobody takes its result.
void aloitaTaistelu(Peli& peli, int16_t puoli1, int16_t puoli2);

}  // namespace ulvera
