// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rule constants, fixed name tables and the program's identity. None of them
// ever changes while the program runs.

#include <array>
#include <cstdint>
#include <string_view>

namespace ulvera {

inline constexpr std::string_view ohjelman_nimi = "Ulvera 5 ";  // as stored in its 20-character field
inline constexpr std::string_view ohjelman_versio = "v1.01";
inline constexpr std::string_view ohjelman_paivays = " - 14.12.2000";

// Equals divisioonia times sijoja, so every division place holds exactly one team, as the load
// check requires.
inline constexpr int16_t joukkueita = 16;
inline constexpr int16_t enintaan_pelaajia = 4;  // human players sharing the computer
inline constexpr int16_t divisioonia = 4;
inline constexpr int16_t sijoja = 4;  // places, and teams, in a division
// Slots 1..9 of a team; its arrays have ten entries, slot 0 being scratch.
inline constexpr int16_t maksimijoukkue = 9;
inline constexpr int16_t taistelupaikkoja = 12;
// Six per side, matching muodostelma's places 1..6.
inline constexpr int16_t muodostelmapaikkoja = taistelupaikkoja / 2;  // places of one side
inline constexpr int16_t elakeika = 35;
inline constexpr int16_t maksimikyky = 90;
// Spell slots 1..4 of loitsut, the rows the load check reads.
inline constexpr int16_t maksimiloitsut = 4;
// Spell numbers 0..46 pass the load check.
inline constexpr int16_t loitsuja = 46;
inline constexpr int16_t loitsutyyppeja = 11;
// Effect slots 1..10 of vaikutus, all of whose spell numbers the load check reads.
inline constexpr int16_t vaikutuspaikkoja = 10;
// Races are numbered 0..35.
inline constexpr int16_t rotuja = 36;
inline constexpr int16_t sankareita = 17;
// Items per weapon class, and so the range of each item number: 0..10 in a gladiator, 1..10 in the
// month's offers.
inline constexpr int16_t aseita_lajissa = 10;
inline constexpr int16_t kierrosraja = 40;
// The saved bidding round may run one past this.
inline constexpr int16_t tarjouskierroksia = 3;
inline constexpr int16_t poolin_yla = 19;
inline constexpr int16_t palkkakerroin = 5;
inline constexpr int16_t korotus = 10;
inline constexpr int16_t loitsukerroin = 100;
inline constexpr float myyntikerroin = 0.75F;
inline constexpr int16_t kestolisa = 6;
inline constexpr int16_t moraaliraja_yla = 10;
inline constexpr int16_t moraaliraja_ala = -10;
inline constexpr int16_t areenan_leveys = 7;
inline constexpr int16_t areenan_korkeus = 10;

inline constexpr int16_t voimakerroin = 5;
inline constexpr int16_t parannuskerroin = 5;
inline constexpr int16_t hamayksen_jakaja = 2;
inline constexpr int16_t pysaytyskerroin = 2;
inline constexpr int16_t siunauskerroin = 5;
inline constexpr int16_t manaimukerroin = 5;
inline constexpr int16_t loitsun_kesto = 10;

// Morale steps.
inline constexpr int16_t moraali_kaadettu = -1;
inline constexpr int16_t moraali_kaataja = 1;
inline constexpr int16_t moraali_haviaja = -1;
inline constexpr int16_t moraali_voittaja = 1;
inline constexpr int16_t moraali_sivussa = -1;
inline constexpr int16_t moraali_vuoden_kaataja = 15;
inline constexpr int16_t moraali_cupvoittaja = 10;
inline constexpr int16_t moraali_mestari = 15;
inline constexpr int16_t moraali_sarjan_paa = 3;

inline constexpr int16_t kykypohja = 9;
inline constexpr int16_t varsijousilisa = 10;

// The load check accepts difficulty from helppo to mahdoton, -1..2.
inline constexpr int16_t vaikeus_helppo = -1;
inline constexpr int16_t vaikeus_normaali = 0;
inline constexpr int16_t vaikeus_vaikea = 1;
inline constexpr int16_t vaikeus_mahdoton = 2;

// Indexed by weapon class; entry 7 names the dodge column kyky_vaisto.
inline constexpr std::array<std::string_view, 9> lajinimet = {
    "Nyrkki", "Keihäs", "Miekka", "Kirves", "Nuija", "Jousi", "Varsijousi", "Väistö", "Loitsunvastustus"};
// Named in the order of the voima, nopeus, mana and kesto fields.
inline constexpr std::array<std::string_view, 4> ominaisuusnimet = {"Voima", "Nopeus", "Mana", "Kesto"};
// Eleven names, one for each of the loitsutyyppeja types.
inline constexpr std::array<std::string_view, 11> loitsutyypit = {
    "Hyökkäys", "Parannus", "Suojaus", "Hämäys", "Voimakkuus", "Pysäytys",
    "Poista taikuus", "Ime kesto", "Ime mana", "Siunaus", "Kirous"};
// Index 0 is empty so months are 1-based; entry 13 repeats the twelfth name.
inline constexpr std::array<std::string_view, 14> kuukaudet = {
    "",        "Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu", "Toukokuu",  "Kesäkuu",
    "Heinäkuu", "Elokuu",  "Syyskuu",  "Lokakuu",   "Marraskuu", "Joulukuu", "Joulukuu"};

// Kind of each month 1..12: league round, cup round or winter break.
inline constexpr int16_t kuukausi_tauko = 0;
inline constexpr int16_t kuukausi_sarja = 2;
inline constexpr int16_t kuukausi_cup = 3;
// Months 1, 2, 4, 6, 8 and 10 are six league months, matching sarjatulos rounds 1..6; 3, 5, 7 and
// 9 are four cup months, matching cup rows 1..4; 11 and 12 are the break.
inline constexpr std::array<int16_t, 13> kuukausityyppi = {0, 2, 2, 3, 2, 3, 2, 3, 2, 3, 2, 0, 0};

// parit[side][match][round]: the places of a division that meet in a round.
inline constexpr std::array<std::array<std::array<int16_t, 4>, 3>, 3> parit = {{
    {},
    {{{}, {0, 1, 1, 1}, {0, 2, 2, 3}}},
    {{{}, {0, 4, 3, 2}, {0, 3, 4, 4}}},
}};

// An RGB colour with one byte per channel.
struct Vari {
  uint8_t r, g, b;
  bool operator==(const Vari&) const = default;
};
inline constexpr Vari punainen{255, 0, 0};
inline constexpr Vari musta{0, 0, 0};
inline constexpr Vari tummanpunainen{128, 0, 0};
inline constexpr Vari tummansininen{0, 0, 128};
inline constexpr Vari vaaleanharmaa{192, 192, 192};

}  // namespace ulvera
