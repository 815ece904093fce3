// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save file's bytes: 23 records of one on-disk team each. Records 1..16 are
// the teams, 17..20 carry the recruit pool, 21..22 the all-time list and 23 the
// calendar, turn and auction words in its gladiator slot 1. Packed, little-endian,
// names as their Windows-1252 bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/maailma.h"

namespace ulvera {

struct Luettelot;

inline constexpr std::size_t gladiaattorin_koko = 292;
inline constexpr std::size_t tietueen_koko = 3044;
inline constexpr std::size_t tietueita = 23;
inline constexpr std::size_t tallennuksen_koko = tietueen_koko * tietueita;  // 70012

using Tallennusdata = std::vector<uint8_t>;

// The whole file of the world as it stands. The caller has copied the cup bracket
// into the teams and brought the all-time list up to date first.
Tallennusdata koodaaTallennus(const Maailma& maailma);

// The saved part of a world from a file's bytes, into an otherwise empty world,
// every field as it stands; nothing only when the length is wrong. The season
// tables are not rebuilt here.
std::optional<Maailma> puraKentat(std::span<const uint8_t> data);

// The same for a file from outside: nothing also when the world is not one the
// game could have made (maailman_tarkistus.h).
std::optional<Maailma> puraTallennus(const Luettelot& luettelot, std::span<const uint8_t> data);

}  // namespace ulvera
