// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's companion file beside a save: plain text, one line a record, so a
// season can be read outside the game too. It names the save it belongs to by a
// fingerprint of the save's bytes: a companion left from another save, or one
// that a failed write left behind, is told apart from the right one.
//
//   Ulvera 5 historia 1
//   tallenne 3f6c0e2d9a417b85
//   k <team> <year> <month> <division> <rank> <wins> <money> <board> <gladiators> <skills>
//   v <team> <year> <division> <rank> <wins> <champion 0/1> <cup round> <kills>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/historia.h"

namespace ulvera {

// The companion of a save: "PELI.UL5" -> "PELI.UL5H"; a name without the save's
// own extension keeps it and gets ".UL5H" after it.
std::string historiapolku(const std::string& tallennuspolku);

// The fingerprint of a save's bytes (64-bit FNV-1a).
uint64_t tallenteenTunniste(std::span<const uint8_t> tallenne);

std::string koodaaHistoria(const Historia& historia, std::span<const uint8_t> tallenne);

// Nothing when the text is not a whole history of this very save: a wrong
// heading or fingerprint, a line that does not read, or a value out of its range.
std::optional<Historia> puraHistoria(std::string_view teksti, std::span<const uint8_t> tallenne);

// Written as a save is: a fresh file first, renamed over the old one.
bool kirjoitaHistoria(const std::string& tallennuspolku, const Historia& historia,
                      std::span<const uint8_t> tallenne);

enum class Historianluku { luettu, puuttuu, vioittunut };
struct LuettuHistoria {
  Historianluku tulos = Historianluku::puuttuu;
  Historia historia;  // empty unless read
};
LuettuHistoria lueHistoria(const std::string& tallennuspolku, std::span<const uint8_t> tallenne);

}  // namespace ulvera
