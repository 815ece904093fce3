// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spell catalogue: 46 spells in 11 types. A spell's value is at once its mana
// cost, its strength and its price factor.

#include <array>
#include <cstdint>
#include <string>

#include "core/kiintea_teksti.h"
#include "core/vakiot.h"

namespace ulvera {

struct Luettelot;
struct Peli;

// Spell types; type n is named loitsutyypit[n - 1].
inline constexpr int16_t tyyppi_hyokkays = 1;
inline constexpr int16_t tyyppi_parannus = 2;
inline constexpr int16_t tyyppi_suojaus = 3;
inline constexpr int16_t tyyppi_hamays = 4;
inline constexpr int16_t tyyppi_voimakkuus = 5;
inline constexpr int16_t tyyppi_pysaytys = 6;
inline constexpr int16_t tyyppi_poista_taikuus = 7;
inline constexpr int16_t tyyppi_ime_kesto = 8;
inline constexpr int16_t tyyppi_ime_mana = 9;
inline constexpr int16_t tyyppi_siunaus = 10;
inline constexpr int16_t tyyppi_kirous = 11;

// Effect slots of Gladiaattori::vaikutus held by the lasting types.
inline constexpr int16_t vaikutus_suojaus = 1;
inline constexpr int16_t vaikutus_hamays = 2;
inline constexpr int16_t vaikutus_voimakkuus = 3;
inline constexpr int16_t vaikutus_pysaytys = 4;
inline constexpr int16_t vaikutus_siunaus = 5;
inline constexpr int16_t vaikutus_kirous = 6;

struct Loitsu {
  Teksti<30> nimi;
  int16_t tyyppi = 0;
  int16_t arvo = 0;

  bool operator==(const Loitsu&) const = default;
};

// Row 0 is "Ei ole": spell number 0 in a record means no spell.
using Loitsukirja = std::array<Loitsu, loitsuja + 1>;

Loitsukirja alustaLoitsut();

// The effect slot a lasting type occupies; 0 for the types that act at once.
int16_t vaikutuspaikka(int16_t tyyppi);

// True for the spells the target may resist: attack, confusion, stop, both drains, curse.
bool vastustettava(const Luettelot& luettelot, int16_t loitsu);

// The last spell 1..46 with this type and value; 0 when there is none.
int16_t loitsuTyypilla(const Luettelot& luettelot, int16_t tyyppi, int16_t arvo);

// Price at the mage.
int16_t loitsunHinta(const Luettelot& luettelot, int16_t loitsu);

// The information text of a spell 1..46 at multiplier 1; empty for any other number.
std::string loitsunTiedotTeksti(const Luettelot& luettelot, int16_t loitsu);

// Writes the information of a spell on the commentary line; while a target is being
// chosen only reminds the player to pick one.
void loitsunTiedot(Peli& peli, int16_t loitsu);

}  // namespace ulvera
