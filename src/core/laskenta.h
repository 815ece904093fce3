// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arithmetic rules shared by every subsystem.

#include <cmath>
#include <cstdint>
#include <limits>

namespace ulvera {

// "Round" in the rules: to the nearest whole number, halves to the even one
// (22.5 -> 22, 184.5 -> 184). std::round would take halves away from zero.
inline int32_t pyorista(double arvo) {
  const double alas = std::floor(arvo);
  const double ero = arvo - alas;
  double valittu = alas;
  if (ero > 0.5 || (ero == 0.5 && std::fmod(alas, 2.0) != 0.0)) valittu = alas + 1.0;
  return static_cast<int32_t>(valittu);
}

// "Int" in the rules: rounding down.
inline int32_t alaspain(double arvo) { return static_cast<int32_t>(std::floor(arvo)); }

// A 16-bit counter (wins, kills, matches) stops at its largest value instead of wrapping.
inline void kasvata(int16_t& laskuri, int lisays = 1) {
  const int tulos = static_cast<int>(laskuri) + lisays;
  constexpr int yla = std::numeric_limits<int16_t>::max();
  constexpr int ala = std::numeric_limits<int16_t>::min();
  laskuri = static_cast<int16_t>(tulos > yla ? yla : tulos < ala ? ala : tulos);
}

// Keeps a value inside [ala, yla].
template <typename T>
constexpr T rajaa(T arvo, T ala, T yla) {
  return arvo < ala ? ala : arvo > yla ? yla : arvo;
}

}  // namespace ulvera
