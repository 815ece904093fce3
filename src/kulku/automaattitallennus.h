// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Autosave: at every month start the game is written into one of three files of
// our own in the player's data folder, so the title window can offer to continue
// the latest. No other file of the folder is ever touched, and a failed autosave
// never stops play.
//
// Which file was written last is kept in a record file of our own beside them,
// never read from file times: one line of slot numbers 1..3, the slot written last
// first ("3 2 1"). A folder without a readable record (one from before the record)
// is ordered once by modification time, newest first, as the game chose before;
// the first autosave there writes the record.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/maailma.h"

namespace ulvera {

struct Luettelot;
struct Peli;

// The autosave files, in the order a fresh folder fills them.
inline constexpr std::array<const char*, 3> automaattitallennukset = {
    "automaattitallennus-1.UL5", "automaattitallennus-2.UL5", "automaattitallennus-3.UL5"};
// The record of the order they were written in.
inline constexpr const char* automaattitallennusten_jarjestys = "automaattitallennukset.txt";

// Writes the game as "Tallenna..." writes it into peli.automaattikansio (created if
// missing): a slot the record does not name first, else the one written longest
// ago; a slot that cannot be written is passed over for the next. Does nothing
// when the folder is empty or the game cannot be saved now. Only when no slot
// takes the game, the record cannot be written or the history's companion was
// left unwritten, one commentary line tells it; success leaves the commentary as
// it was.
void automaattitallennus(Peli& peli);

// The autosave files that are regular files, as UTF-8 paths, the one written last
// first; none when the folder is empty or holds none.
std::vector<std::string> automaattitallennuksetUusinEnsin(const std::string& kansio);

// The first of them; nothing when there is none.
std::optional<std::string> uusinAutomaattitallennus(const std::string& kansio);

// What "Jatka" continues: the newest autosave that loads, and its game.
struct Jatkettava {
  std::string polku;
  Maailma maailma;
};
std::optional<Jatkettava> jatkettavaPeli(const Luettelot& luettelot, const std::string& kansio);

}  // namespace ulvera
