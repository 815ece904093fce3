// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gladiator and team records. Field order and widths are those of the save
// file; two-dimensional fields are indexed [row][column] as the rules name them.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/kiintea_teksti.h"

namespace ulvera {

// The rows of kyky and kokemus, by weapon class (laji_*), and the dodge, which has a
// column of its own in the attack row.
inline constexpr std::size_t kyky_hyokkays = 1;  // attack, and hitting with a missile
inline constexpr std::size_t kyky_torjunta = 2;  // parry
inline constexpr std::size_t kyky_vaisto = 7;

// The columns of an effect slot of vaikutus (slot numbers by lasting spell type:
// vaikutus_suojaus and the rest).
inline constexpr std::size_t vaikutuksen_loitsu = 1;
inline constexpr std::size_t vaikutuksen_kierrokset = 2;  // rounds left
inline constexpr std::size_t vaikutuksen_kerroin = 3;     // 2 when blessed

struct Gladiaattori {
  int16_t paikka_x = 0;  // in a recruit-pool entry: the highest bid (tarjous)
  int16_t paikka_y = 0;  // in a recruit-pool entry: the bidding team (tarjoaja)
  int16_t rotu = 0;
  Teksti<20> nimi;
  std::array<std::array<int16_t, 8>, 3> kyky{};     // [1 attack / 2 parry][weapon class 0..7]
  std::array<std::array<int16_t, 8>, 3> kokemus{};  // experience marks, laid out like kyky
  int16_t lahiase_laji = 0;
  int16_t lahiase = 0;
  int16_t heittoase_laji = 0;
  int16_t heittoase = 0;
  int16_t panssari = 0;
  int16_t sankari = 0;
  int16_t voima = 0;
  int16_t nopeus = 0;
  int16_t mana = 0;
  int16_t kesto = 0;
  int16_t kesto_nyt = 0;
  int16_t mana_nyt = 0;
  std::array<std::array<int16_t, 3>, 5> loitsut{};     // [slot 1..4][1 spell, 2 casting skill]
  std::array<std::array<int16_t, 4>, 11> vaikutus{};   // [effect slot 1..10][1 spell, 2 rounds, 3 multiplier]
  int16_t loukkaantunut = 0;
  int16_t ika = 0;
  int16_t kaadot = 0;
  int16_t vuoden_kaadot = 0;
  int16_t palkka = 0;
  int16_t valittu = 0;
  float lajittelu = 0.0F;
  int16_t ammukset = 0;
  int16_t loitsunvastustus = 0;
  int16_t lataamatta = 0;
  int16_t otteluja = 0;
  float moraali = 0.0F;

  bool operator==(const Gladiaattori&) const = default;
};

// A recruit-pool entry keeps its bid in the grid-position words.
inline int16_t& tarjous(Gladiaattori& g) { return g.paikka_x; }
inline int16_t tarjous(const Gladiaattori& g) { return g.paikka_x; }
inline int16_t& tarjoaja(Gladiaattori& g) { return g.paikka_y; }
inline int16_t tarjoaja(const Gladiaattori& g) { return g.paikka_y; }
constexpr int16_t ei_tarjousta = -99;

struct Joukkue {
  int16_t tietokone = 0;
  Teksti<16> nimi;
  int16_t divisioona = 0;
  int16_t sija = 0;
  int16_t sarjavoitot = 0;
  int16_t lkm = 0;
  int16_t varatut = 0;
  int32_t rahat = 0;
  int16_t tyytyvaisyys = 0;
  std::array<Gladiaattori, 10> gladiaattorit{};  // slots 1..lkm; slot 0 is scratch
  std::array<int16_t, 7> sarjatulos{};           // league round 1..6: 0 not played, 1 won, 2 lost
  std::array<std::array<int16_t, 4>, 5> cup{};   // [cup round 1..4][1 match, 2 side, 3 result]
  int16_t mestaruudet = 0;
  int16_t cupvoitot = 0;
  int16_t lajittelu = 0;
  int16_t cupmestari = 0;
  int16_t pelaaja = 0;
  std::array<int16_t, 7> muodostelma{};    // formation place 1..6 -> gladiator slot
  std::array<int16_t, 4> tyyppiosuudet{};  // target shares of gladiator types 1..3
  int16_t voittoja = 0;
  int16_t tappioita = 0;

  bool operator==(const Joukkue&) const = default;
};

}  // namespace ulvera
