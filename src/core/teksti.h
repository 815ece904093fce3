// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number conversions, padding and trimming that give every screen its exact look.
// Messages are joined from these pieces without extra spacing, so the leading blank
// of the plain conversion matters.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ulvera {

// The plain conversion: a blank before a number that is not negative (" 12", "-7").
std::string muunna(int32_t luku);

// "12", "0", "-7".
std::string luku(int32_t arvo);

// "+3", "0", "-3".
std::string etumerkki(int32_t arvo);

// A non-negative single-precision value with the digits it needs: "3.5", "12", ".5".
std::string luku_desimaali(float arvo);

// A non-negative 32-bit value without the leading blank.
std::string luku_pitka(int32_t arvo);

// The text without its trailing blanks (spaces only).
std::string trimmaa(std::string_view teksti);

// Left-aligns the text in a column of `leveys` characters; a longer text is left as it is.
std::string tayta(int leveys, std::string_view teksti);

// One line of a fixed-pitch list: cell i starts at character alut[i] (1-based),
// padded with blanks; an overlong cell pushes the rest along rather than being cut.
std::string listarivi(std::initializer_list<int> alut, std::initializer_list<std::string> solut);

// Number of characters (not bytes) in a UTF-8 text.
int merkkeja(std::string_view teksti);

// The first `enintaan` characters of a UTF-8 text.
std::string katkaise(std::string_view teksti, int enintaan);

}  // namespace ulvera
