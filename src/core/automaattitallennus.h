// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Autosave: at every month start the game is written into one of three files of
// our own in the player's data folder, so the title window can offer to continue
// the latest. No other file of the folder is ever touched, and a failed autosave
// never stops play.

#include <array>
#include <optional>
#include <string>

namespace ulvera {

struct Peli;

// The autosave files, in the order a fresh folder fills them.
inline constexpr std::array<const char*, 3> automaattitallennukset = {
    "automaattitallennus-1.UL5", "automaattitallennus-2.UL5", "automaattitallennus-3.UL5"};

// Writes the game as "Tallenna..." writes it into peli.automaattikansio (created if
// missing): a missing autosave file first, else the one written longest ago. Does
// nothing when the folder is empty or the game cannot be saved now. A failure
// shows one commentary line; success leaves the commentary as it was.
void automaattitallennus(Peli& peli);

// The newest autosave file of the folder, as a UTF-8 path; nothing when the folder
// is empty or holds none.
std::optional<std::string> uusinAutomaattitallennus(const std::string& kansio);

}  // namespace ulvera
