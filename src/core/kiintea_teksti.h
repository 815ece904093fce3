// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed-length name field of a record: exactly N Windows-1252 bytes padded with
// blanks, as the save file holds it.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/merkisto.h"
#include "core/teksti.h"

namespace ulvera {

template <std::size_t N>
class Teksti {
 public:
  Teksti() { tavut_.fill(' '); }
  explicit Teksti(std::string_view utf8) : Teksti() { aseta(utf8); }

  // Stores the UTF-8 text cut to N characters. A character that the code page
  // cannot hold becomes '?'; callers that take a player's input check first with
  // voiTallentaa() so nothing is lost silently.
  void aseta(std::string_view utf8) {
    const std::string tavut = utf8Cp1252Korvaten(katkaise(utf8, static_cast<int>(N)));
    tavut_.fill(' ');
    std::copy(tavut.begin(), tavut.end(), tavut_.begin());
  }

  static bool voiTallentaa(std::string_view utf8) { return utf8Cp1252(utf8).has_value(); }

  // The blanks go before the conversion: they are the same byte in both.
  std::string trimmattu() const {
    const std::string_view tavut{tavut_.data(), N};
    return cp1252Utf8(tavut.substr(0, tavut.find_last_not_of(' ') + 1));
  }
  std::string taytetty() const { return cp1252Utf8(std::string_view{tavut_.data(), N}); }

  const std::array<char, N>& tavut() const { return tavut_; }
  std::array<char, N>& tavut() { return tavut_; }

  bool operator==(const Teksti&) const = default;

 private:
  std::array<char, N> tavut_;
};

}  // namespace ulvera
