// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asking the player for a name: a team's or a gladiator's. Every name he types is
// one the save file holds as he wrote it; nothing is changed behind his back.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ulvera {

struct Peli;

// What an answer of blanks alone means: the renames take it as no answer; a new
// game's team must have a name, so it is asked again.
enum class Tyhjana { Peruu, KysytaanUudelleen };

// A name the save can hold: every character in its code page, and no control
// character (tab, line feed, other C0 and C1 codes), which would break the lists.
bool kelpaaNimeksi(const std::string& nimi);

// The same for the Windows-1252 bytes of a stored name field, blanks included:
// every byte a character of the code page, none a control character.
bool kelpaaNimenTavuiksi(std::string_view tavut);

// Asks with `kehote` until the answer, cut to `pituus` characters, is a fit name;
// nothing when the player cancels (an empty answer).
std::optional<std::string> kysyNimi(Peli& peli, const std::string& kehote, std::string oletus, std::size_t pituus,
                                    Tyhjana tyhjana);

}  // namespace ulvera
