// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Name lists and the names of new gladiators: elvish compounds for the elf-like
// races, Norse dwarf names for the dwarves and English-sounding names for the rest.

#include <array>
#include <cstdint>

#include "core/kiintea_teksti.h"

namespace ulvera {

struct Peli;

inline constexpr int16_t haltia_alkuja = 45;
inline constexpr int16_t haltia_loppuja = 36;
inline constexpr int16_t kaapionimia = 73;
inline constexpr int16_t yleisnimia = 584;

// Entries are numbered from 1, as the draws noppa(n) give them; entry 0 is blank.
struct Nimilistat {
  std::array<Teksti<20>, haltia_alkuja + 1> haltia_alut;
  std::array<Teksti<20>, haltia_loppuja + 1> haltia_loput;
  std::array<Teksti<20>, kaapionimia + 1> kaapionimet;
  std::array<Teksti<20>, yleisnimia + 1> yleisnimet;
};

Nimilistat alustaNimet();

// A name that suits a new gladiator of the race; any two gladiators may share one.
Teksti<20> uusiNimi(Peli& peli, int16_t rotu);

}  // namespace ulvera
