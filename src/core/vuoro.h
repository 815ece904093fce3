// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game waits for and where in the month it stands. This is game state: the
// rules set it and read it; the screen model shows it (paivitaNaytto copies the screen
// code and the battle's big OK into it before the screens are drawn).

#include <cstdint>

namespace ulvera {

// The screen the player acts on, by its screen code: what the next input is read
// against (a bid, a city place, a list, the formation, a battle command, a target).
enum class Ruutu : int16_t {
  Taistelu = 0,
  AmpumisKohde = 1,
  Kaupunki = 2,
  Kauppa = 3,
  Huutokauppa = 5,
  Koulu = 8,
  Maagi = 10,
  TaisteluVarattu = 11,  // counted as a battle screen, never set
  LoitsuKohde = 12,
  Muodostelma = 14,
  MuutJoukkueet = 15,
};

// Screen codes 0, 1, 11 and 12 belong to a battle.
constexpr bool onTaisteluruutu(Ruutu koodi) {
  return koodi == Ruutu::Taistelu || koodi == Ruutu::AmpumisKohde || koodi == Ruutu::TaisteluVarattu ||
         koodi == Ruutu::LoitsuKohde;
}

// A shot or a spell waits for its target to be clicked.
constexpr bool valitaanKohdetta(Ruutu koodi) { return koodi == Ruutu::AmpumisKohde || koodi == Ruutu::LoitsuKohde; }

struct Peli;

// Who takes a decided battle's result and goes on: the match day that opened it.
using Taistelunjatko = void (*)(Peli& peli, int16_t voittaja, int16_t haviaja);

struct Vuoro {
  Ruutu koodi = Ruutu::Huutokauppa;
  // A battle waits for OK: at its start and after each blow, shot or spell; no other
  // battle command is taken meanwhile.
  bool ok_odottaa = false;
  // The month's matches run, from their start to the month's results: every command
  // that could change a team or the turn is refused.
  bool ottelut_kaynnissa = false;
  // The battle on the arena hands its result to this when it is decided; nobody
  // takes the result of a battle opened outside a match day.
  Taistelunjatko taistelun_jatko = nullptr;
};

}  // namespace ulvera
