// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/merkisto.h"

#include <algorithm>
#include <array>

namespace ulvera {
namespace {

// Fills the undefined table cells and replaces malformed UTF-8; cp1252Tavu never maps it to a
// byte.
constexpr char32_t korvike = U'\uFFFD';

// Bytes 0x80..0x9F of Windows-1252; the rest of the upper half equals Latin-1.
constexpr std::array<char32_t, 32> ylaosa = {
    U'\u20AC', korvike,   U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', korvike,   U'\u017D', korvike,
    korvike,   U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', korvike,   U'\u017E', U'\u0178'};

// Below 0x80 one byte, below 0x800 two, below 0x10000 three, otherwise four: U+00E4 needs two.
std::size_t utf8Pituus(char32_t m) { return m < 0x80 ? 1 : m < 0x800 ? 2 : m < 0x10000 ? 3 : 4; }

// Writes m at p and returns the place after it; the caller made room for utf8Pituus(m).
char* kirjoitaUtf8(char* p, char32_t m) {
  auto tavu = [&p](char32_t arvo) { *p++ = static_cast<char>(arvo); };
  switch (utf8Pituus(m)) {
    case 1:
      tavu(m);
      break;
    case 2:
      // The lead byte carries the top bits and each following byte six: U+00E4 gives 0xC0|0x03 =
      // C3, then 0x80|0x24 = A4.
      tavu(0xC0 | (m >> 6));
      tavu(0x80 | (m & 0x3F));
      break;
    case 3:
      tavu(0xE0 | (m >> 12));
      tavu(0x80 | ((m >> 6) & 0x3F));
      tavu(0x80 | (m & 0x3F));
      break;
    default:
      tavu(0xF0 | (m >> 18));
      tavu(0x80 | ((m >> 12) & 0x3F));
      tavu(0x80 | ((m >> 6) & 0x3F));
      tavu(0x80 | (m & 0x3F));
  }
  return p;
}

// Names are converted on every use: measured first, then written in one go.
template <class Merkit, class Merkiksi>
std::string utf8Muotoon(const Merkit& merkit, Merkiksi merkiksi) {
  std::size_t pituus = 0;
  // Measuring first lets the second pass fill a string allocated once at its exact length.
  for (const auto c : merkit) pituus += utf8Pituus(merkiksi(c));
  std::string tulos(pituus, '\0');
  char* p = tulos.data();
  for (const auto c : merkit) p = kirjoitaUtf8(p, merkiksi(c));
  return tulos;
}

}  // namespace

std::optional<unsigned char> cp1252Tavu(char32_t merkki) {
  // Below 0x80 and in 0xA0..0xFF the byte equals the code point; anything else, 0x80..0x9F
  // included, must be found in the table.
  if (merkki < 0x80 || (merkki >= 0xA0 && merkki <= 0xFF)) return static_cast<unsigned char>(merkki);
  for (std::size_t i = 0; i < ylaosa.size(); ++i) {
    // Skipping U+FFFD keeps it from matching the first undefined cell.
    if (ylaosa[i] == merkki && merkki != korvike) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

char32_t cp1252Merkki(unsigned char tavu) {
  if (tavu >= 0x80 && tavu < 0xA0) return ylaosa[tavu - 0x80];
  return tavu;
}

std::u32string utf8Merkit(std::string_view utf8) {
  std::u32string merkit;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // Continuation bytes after the lead: 110xxxxx one, 1110xxxx two, 11110xxx three; a stray
    // continuation byte or 0xF8..0xFF gets 9, marking it broken.
    const std::size_t jatko = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 9;
    char32_t m = jatko == 0 ? b : jatko == 1 ? (b & 0x1F) : jatko == 2 ? (b & 0x0F) : (b & 0x07);
    // A lone C3 as the last byte fails here and becomes one U+FFFD.
    bool ehja = jatko < 9 && i + jatko < utf8.size();
    for (std::size_t k = 1; ehja && k <= jatko; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      ehja = (c & 0xC0) == 0x80;
      m = (m << 6) | (c & 0x3F);
    }
    merkit.push_back(ehja ? m : korvike);
    // A broken sequence consumes only its lead byte: C3 41 gives U+FFFD, then 'A'.
    i += ehja ? jatko + 1 : 1;
  }
  return merkit;
}

std::string merkitUtf8(std::u32string_view merkit) {
  return utf8Muotoon(merkit, [](char32_t m) { return m; });
}

std::optional<std::string> utf8Cp1252(std::string_view utf8) {
  std::string tulos;
  for (char32_t m : utf8Merkit(utf8)) {
    const auto tavu = cp1252Tavu(m);
    // The first unstorable character, U+FFFD from malformed input included, discards the whole
    // result.
    if (!tavu) return std::nullopt;
    tulos.push_back(static_cast<char>(*tavu));
  }
  return tulos;
}

std::string utf8Cp1252Korvaten(std::string_view utf8) {
  std::string tulos;
  // Malformed input also becomes '?', since U+FFFD has no byte.
  for (char32_t m : utf8Merkit(utf8)) tulos.push_back(static_cast<char>(cp1252Tavu(m).value_or('?')));
  return tulos;
}

std::string cp1252Utf8(std::string_view tavut) {
  // Most names are plain ASCII, which reads the same in both.
  const bool ascii = std::all_of(tavut.begin(), tavut.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return std::string{tavut};
  // Undefined bytes come out as U+FFFD.
  return utf8Muotoon(tavut, [](char c) { return cp1252Merkki(static_cast<unsigned char>(c)); });
}

}  // namespace ulvera
