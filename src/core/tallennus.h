#pragma once
// "Tallenna..." and "Avaa...": the game to a *.UL5 file and back. A load reads and
// checks the whole file before anything changes, so a bad file leaves the running
// game as it was; a save writes a temporary file first and renames it over the
// target, so a failed save never destroys the old file.

#include <optional>
#include <string>

#include "core/tallennus_koodaus.h"

namespace ulvera {

struct Peli;

// Writes the game through the save dialog; the commentary line tells the outcome.
// Refused while the month's matches run and outside months 1..12.
void tallenna(Peli& peli);

// Reads a game through the open dialog and rebuilds everything derived from it.
// True when a game was loaded; refused while the month's matches run.
bool avaa(Peli& peli);

// The same load from a path the player already named (a file given to the program).
bool avaaPolusta(Peli& peli, const std::string& polku);

// The file's whole content; nothing when it cannot be read.
std::optional<Tallennusdata> lueTallennus(const std::string& polku);

// Writes beside the target and renames over it; false when anything failed, and
// then an existing file at the target is untouched.
bool kirjoitaTallennus(const std::string& polku, const Tallennusdata& data);

}  // namespace ulvera
