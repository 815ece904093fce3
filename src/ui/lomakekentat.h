// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gladiator sheet's labels (Lomakemalli::cotsikot) by what they show. The
// numbers are the labels' own indexes, which the view also names its widgets by
// ("cotsikot_4"); a caption ("_otsikko") stands before its value.

#include <cstddef>
#include <cstdint>

namespace ulvera::kentta {

inline constexpr std::size_t nimi = 0;
inline constexpr std::size_t rotu_otsikko = 1;
inline constexpr std::size_t rotu = 2;
inline constexpr std::size_t moraali_otsikko = 3;
inline constexpr std::size_t moraali = 4;
inline constexpr std::size_t kunto_otsikko = 5;
inline constexpr std::size_t kunto = 6;
inline constexpr std::size_t voima_otsikko = 7;
inline constexpr std::size_t nopeus_otsikko = 8;
inline constexpr std::size_t moraalisana = 9;
inline constexpr std::size_t loitsunvastustus_otsikko = 10;
inline constexpr std::size_t vammasana = 11;
inline constexpr std::size_t loitsunvastustus = 12;
inline constexpr std::size_t loitsut_otsikko = 13;
inline constexpr std::size_t vaisto_otsikko = 14;
inline constexpr std::size_t mana_otsikko = 15;
inline constexpr std::size_t kesto_otsikko = 16;
inline constexpr std::size_t voima = 17;
inline constexpr std::size_t nopeus = 18;
inline constexpr std::size_t mana = 19;
inline constexpr std::size_t kesto = 20;
inline constexpr std::size_t kaadot_otsikko = 41;
inline constexpr std::size_t loukkaantunut = 42;
inline constexpr std::size_t nyrkin_torjunta = 43;  // the fist parries at a fixed "10"
inline constexpr std::size_t loitsut = 44;          // the spells' effect on the skills
inline constexpr std::size_t vaisto = 45;
inline constexpr std::size_t otteluja_otsikko = 54;
inline constexpr std::size_t loukkaantunut_otsikko = 55;
inline constexpr std::size_t kaadot = 56;
inline constexpr std::size_t ika_otsikko = 57;
inline constexpr std::size_t ika = 58;
inline constexpr std::size_t palkka_otsikko = 59;
inline constexpr std::size_t palkka = 64;
inline constexpr std::size_t otteluja = 65;
inline constexpr std::size_t nyrkki_otsikko = 210;

// The skill table by weapon class (laji_keihas .. laji_varsijousi; the fist has
// its own caption and parry above): the class's name, its attack and its parry.
constexpr std::size_t aseenNimi(int16_t laji) { return static_cast<std::size_t>(20 + laji); }
constexpr std::size_t hyokkays(int16_t laji) { return static_cast<std::size_t>(27 + laji); }
constexpr std::size_t torjunta(int16_t laji) { return static_cast<std::size_t>(35 + laji); }

}  // namespace ulvera::kentta
