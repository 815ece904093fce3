// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of ulvera-sim.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "simulaatio.h"

namespace ulvera {

struct Simulointikomento {
  Simulaatioasetukset asetukset;
  bool json = false;
};
struct Vedoskomento {
  std::string tiedosto;
};
struct Luettelokomento {};
struct Ohjekomento {};

using Komentorivi = std::variant<Simulointikomento, Vedoskomento, Luettelokomento, Ohjekomento>;

inline constexpr const char* kayttoohje =
    "käyttö: ulvera-sim [--seed N] [--years Y] [--players P] [--difficulty helppo|normaali|vaikea|mahdoton]\n"
    "                   [--save-dir KANSIO] [--json]\n"
    "        ulvera-sim --dump TIEDOSTO.UL5\n"
    "        ulvera-sim --catalogue\n";

// The arguments after the program name; on a mistake the reason, for the error line.
struct Jasennys {
  std::optional<Komentorivi> komento;
  std::string virhe;
};
Jasennys jasennaKomentorivi(const std::vector<std::string>& argumentit);

}  // namespace ulvera
