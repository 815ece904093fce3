// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// All variable state of one game. A new game or a load replaces it whole.

#include <array>
#include <cstdint>

#include "core/tietueet.h"
#include "core/vakiot.h"

namespace ulvera {

template <typename T, std::size_t A, std::size_t B>
using Taulu2 = std::array<std::array<T, B>, A>;
template <typename T, std::size_t A, std::size_t B, std::size_t C>
using Taulu3 = std::array<Taulu2<T, B, C>, A>;

// The running battle. Nothing else of a battle is kept: the gladiators' squares,
// endurance and effects live in their records.
struct Taistelutila {
  std::array<int16_t, 3> taistelupuolet{};     // teams of side 1 and side 2
  std::array<int16_t, 3> viimeksi_toiminut{};  // per side: formation place of its last actor this round
  int16_t pikakierros = 0;                     // 1 while a quick round runs
  int16_t aloitus_odottaa = 0;                 // 1 until the first press of OK
  int16_t areena = 0;                          // arena background 0..4
  int16_t voittaja = 0;                        // set when the battle is decided, for the match day
  int16_t haviaja = 0;
  int16_t vuoro_silmukassa = 0;  // the turn loop runs: a nested pass only asks it to go on
  int16_t vuoro_pyydetty = 0;    // an action asked the loop to pass the turn on
  int16_t heitettava_loitsu = 0;  // the spell whose target the player is choosing

  bool operator==(const Taistelutila&) const = default;
};

struct Maailma {
  bool kaynnissa = false;  // a game has been started or loaded

  // Teams 1..16; team 0 is the scratch team whose slots hold freshly rolled recruits.
  std::array<Joukkue, 17> joukkueet{};
  Joukkue& joukkue(int16_t t) { return joukkueet[static_cast<std::size_t>(t)]; }
  const Joukkue& joukkue(int16_t t) const { return joukkueet[static_cast<std::size_t>(t)]; }
  // Slot g of team t (slot 0 of a team is scratch, team 0 the recruits' rolling place).
  Gladiaattori& gladiaattori(int16_t t, int16_t g) {
    return joukkue(t).gladiaattorit[static_cast<std::size_t>(g)];
  }
  const Gladiaattori& gladiaattori(int16_t t, int16_t g) const {
    return joukkue(t).gladiaattorit[static_cast<std::size_t>(g)];
  }
  std::array<Gladiaattori, 21> varvattavat{};        // recruit pool 1..varvattavia
  std::array<Gladiaattori, 11> kaikkien_aikojen{};   // best killers 1..10

  // Calendar, turn and battle.
  int16_t kuukausi = 0;
  int16_t vuosi = 0;
  int16_t kuukauden_rotu = 0;
  int16_t vaikeus = vaikeus_normaali;
  int16_t nykyjoukkue = 0;
  int16_t nykyglad = 0;
  int16_t vastustaja = 0;
  int16_t kierros = 0;
  std::array<int16_t, 8> kuukauden_tarjoukset{};  // shop category 1..7 -> row on offer

  // Recruitment auction.
  int16_t varvays = 0;
  int16_t tarjousvuoro = 0;
  int16_t tarjouskierros = 0;
  int16_t varvattavia = 0;
  int16_t varvays_ohitetaan = 0;

  // Season tables.
  Taulu2<int16_t, 5, 5> sarjapaikat{};            // [place][division] -> team
  std::array<Taulu3<int16_t, 3, 7, 5>, 3> otteluohjelma{};  // [side][match][round][division] -> team
  Taulu2<int16_t, 3, 5> sarja_pelattu{};          // [match][division]
  Taulu2<int16_t, 3, 5> sarja_voittaja{};         // [match][division] -> winning side
  Taulu2<int16_t, 5, 5> sarjataulukko{};          // [rank][division] -> team
  Taulu3<int16_t, 3, 9, 5> cupkaavio{};           // [side][match][round] -> team
  std::array<int16_t, 9> cup_pelattu{};
  std::array<int16_t, 17> muodostelma_valmis{};
  Taistelutila taistelu{};

  bool operator==(const Maailma&) const = default;
};

// A mark for each team 1..16, where a rule goes through the teams one by one.
using Joukkuemerkit = std::array<bool, 17>;

// Lowest team index 1..16 whose `tietokone` equals v, or 0 when there is none;
// v = 0 gives the first human team.
int16_t ensimmainenJoukkue(const Maailma& maailma, int16_t tietokone);

// Teams 1..16 managed by a human player.
int16_t ihmispelaajia(const Maailma& maailma);

}  // namespace ulvera
