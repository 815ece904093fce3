// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion between the UTF-8 text of the program and the Windows-1252 bytes of
// the fixed-length name fields (the save file stores names in that code page).

#include <optional>
#include <string>
#include <string_view>

namespace ulvera {

// One Windows-1252 byte for a Unicode code point, or nothing when the code page lacks it.
std::optional<unsigned char> cp1252Tavu(char32_t merkki);

// The Unicode code point of a Windows-1252 byte (undefined bytes map to U+FFFD).
char32_t cp1252Merkki(unsigned char tavu);

// Windows-1252 bytes of a UTF-8 text; nothing when any character cannot be stored.
std::optional<std::string> utf8Cp1252(std::string_view utf8);

// The same, with every character that cannot be stored replaced by '?'.
std::string utf8Cp1252Korvaten(std::string_view utf8);

std::string cp1252Utf8(std::string_view tavut);

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::u32string utf8Merkit(std::string_view utf8);
std::string merkitUtf8(std::u32string_view merkit);

}  // namespace ulvera
