// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers for JSON text: a strict grammar check (no values are kept) and the
// text with the blanks outside strings removed, to compare indented and compact output.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace ulvera {

// A recursive-descent checker over s_ with the cursor i_. Each parsing method moves i_ past what
// it accepts and returns false at the first mismatch. On failure i_ is left wherever it stopped,
// so a false result ends the whole check.
class JsonTarkistus {
 public:
  // Accepts only if exactly one value parses and, after trailing blanks, the cursor sits at the
  // end. "1 2" and "{} x" parse a value but fail this end test.
  static bool kelvollinen(std::string_view teksti) {
    JsonTarkistus t{teksti};
    if (!t.arvo()) return false;
    t.valit();
    return t.i_ == teksti.size();
  }

 private:
  explicit JsonTarkistus(std::string_view s) : s_(s) {}

  bool lopussa() const { return i_ >= s_.size(); }
  void valit() {
    while (!lopussa() && std::string_view(" \t\r\n").find(s_[i_]) != std::string_view::npos) ++i_;
  }
  // Skips leading blanks itself, so callers can expect a separator or bracket without calling
  // valit first.
  bool ota(char merkki) {
    valit();
    if (lopussa() || s_[i_] != merkki) return false;
    ++i_;
    return true;
  }
  // substr clamps at the end of s_, so a cut-off word such as a final "tru" compares unequal and
  // fails instead of reading past the end.
  bool sana(std::string_view sana) {
    if (s_.substr(i_, sana.size()) != sana) return false;
    i_ += sana.size();
    return true;
  }
  // Any first character other than a bracket, quote or t/f/n goes to luku, which also rejects text
  // that is not a number.
  bool arvo() {
    valit();
    if (lopussa()) return false;
    switch (s_[i_]) {
      case '{':
        ++i_;
        return jono('}', true);
      case '[':
        ++i_;
        return jono(']', false);
      case '"':
        return merkkijono();
      case 't':
        return sana("true");
      case 'f':
        return sana("false");
      case 'n':
        return sana("null");
      default:
        return luku();
    }
  }
  // Serves both arrays and objects once the opening bracket is consumed. An immediate closer gives
  // an empty container. A trailing comma, as in "[1,]", fails because arvo then meets ']' and luku
  // refuses it.
  bool jono(char loppu, bool olio) {
    if (ota(loppu)) return true;
    do {
      if (olio) {
        valit();
        if (!merkkijono() || !ota(':')) return false;
      }
      if (!arvo()) return false;
    } while (ota(','));
    return ota(loppu);
  }
  bool merkkijono() {
    if (lopussa() || s_[i_] != '"') return false;
    for (++i_; !lopussa(); ++i_) {
      const auto merkki = static_cast<unsigned char>(s_[i_]);
      if (merkki == '"') {
        ++i_;
        return true;
      }
      // Raw control characters are refused; they must arrive escaped.
      if (merkki < 0x20) return false;
      if (merkki != '\\') continue;
      if (++i_ >= s_.size()) return false;
      if (s_[i_] == 'u') {
        for (int k = 0; k < 4; ++k)
          if (++i_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[i_]))) return false;
      } else if (std::string_view("\"\\/bfnrt").find(s_[i_]) == std::string_view::npos) {
        return false;
      }
    }
    // Reached only when the text ends before the closing quote.
    return false;
  }
  bool numerot() {
    const std::size_t alku = i_;
    while (!lopussa() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
    return i_ > alku;
  }
  // Only called with i_ in range, since arvo checked lopussa. A lone 0 takes no further digits, so
  // in "[01]" the '1' is neither ',' nor ']' and the array fails.
  bool luku() {
    if (s_[i_] == '-') ++i_;
    if (!lopussa() && s_[i_] == '0') {
      ++i_;
    } else if (!numerot()) {
      return false;
    }
    if (!lopussa() && s_[i_] == '.') {
      ++i_;
      if (!numerot()) return false;
    }
    if (!lopussa() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (!lopussa() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      if (!numerot()) return false;
    }
    return true;
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

// Drops spaces and newlines outside strings but copies string contents verbatim. The character
// after a backslash is copied unseen, so an escaped quote does not end the string. Example: { "a
// b": 1 } becomes {"a b":1}. Tabs and carriage returns are kept.
inline std::string ilmanValeja(std::string_view teksti) {
  std::string tulos;
  bool merkkijonossa = false;
  for (std::size_t i = 0; i < teksti.size(); ++i) {
    const char merkki = teksti[i];
    if (merkkijonossa) {
      tulos += merkki;
      if (merkki == '\\') {
        tulos += teksti[++i];
      } else if (merkki == '"') {
        merkkijonossa = false;
      }
    } else if (merkki == '"') {
      merkkijonossa = true;
      tulos += merkki;
    } else if (merkki != ' ' && merkki != '\n') {
      tulos += merkki;
    }
  }
  return tulos;
}

// Counts non-overlapping matches, because the search resumes after each match: "aaaa" holds "aa"
// twice.
inline int esiintymia(std::string_view teksti, std::string_view haettava) {
  int maara = 0;
  for (auto kohta = teksti.find(haettava); kohta != std::string_view::npos;
       kohta = teksti.find(haettava, kohta + haettava.size()))
    ++maara;
  return maara;
}

}  // namespace ulvera
