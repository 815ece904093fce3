// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Tallenna..." and "Avaa...": the game to a *.UL5 file and back. A load reads and
// checks the whole file before anything changes, so a bad file leaves the running
// game as it was; a save writes a temporary file first and renames it over the
// target, so a failed save never destroys the old file.

#include <string>

#include "kulku/tallennus_koodaus.h"
// lueTallennus, kirjoitaTallennus and the path conversions live with the other
// file work.
#include "kulku/tiedostot.h"

namespace ulvera {

struct Peli;

// Whether the game can be saved now: a game runs, its month is 1..12 and the
// month's matches are not on.
bool voiTallentaa(const Peli& peli);

// Writes the game through the save dialog; the commentary line tells the outcome.
// Refused while the month's matches run and outside months 1..12.
void tallenna(Peli& peli);

// What a write left on disk: nothing new, the save without its history, or both.
enum class Tallennustulos { epaonnistui, ilman_historiaa, tallennettu };

// The write behind "Tallenna..." and the autosave: brings the all-time list up to
// date, copies the cup bracket into the teams and writes the file as
// kirjoitaTallennus does, then the history's companion beside it.
Tallennustulos tallennaPolkuun(Peli& peli, const std::string& polku);

// Reads a game through the open dialog and rebuilds everything derived from it.
// True when a game was loaded; refused while the month's matches run.
bool avaa(Peli& peli);

// The same load from a path the player already named (a file given to the program).
// The history comes from the save's companion; without a companion that belongs
// to the save it starts at the loaded month, and a damaged one is told of.
bool avaaPolusta(Peli& peli, const std::string& polku);

// The bytes a save of the game would write now; the game itself is not touched.
Tallennusdata tallennuskuva(const Maailma& maailma);

// The game as it now stands counts as saved (after a save, an autosave or a load).
void merkitseTallennetuksi(Peli& peli);

// A game runs and a save would now write something else than the last save,
// autosave or load did: quitting would lose it.
bool tallentamattomiaMuutoksia(const Peli& peli);

}  // namespace ulvera
