// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/teksti.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/merkisto.h"

namespace ulvera {

std::string muunna(int32_t arvo) {
  const std::string numero = std::to_string(arvo);
  return arvo < 0 ? numero : " " + numero;
}

std::string luku(int32_t arvo) { return std::to_string(arvo); }

std::string etumerkki(int32_t arvo) { return arvo > 0 ? "+" + luku(arvo) : luku(arvo); }

std::string luku_desimaali(float arvo) {
  // Seven significant digits, as a single-precision value prints, without a zero
  // before the decimal point.
  char puskuri[32];
  // %G switches to exponent form when the exponent is below -4 or at least 7: 0.00001 prints
  // "1E-05".
  std::snprintf(puskuri, sizeof puskuri, "%.7G", static_cast<double>(arvo));
  std::string teksti = puskuri;
  // Only a leading "0." loses its zero: "0.5" becomes ".5", while "10.5" stays as it is.
  if (teksti.rfind("0.", 0) == 0) teksti.erase(0, 1);
  return teksti;
}

// For a non-negative value the dropped first character is muunna's blank.
std::string luku_pitka(int32_t arvo) { return muunna(arvo).substr(1); }

std::string trimmaa(std::string_view teksti) {
  const auto loppu = teksti.find_last_not_of(' ');
  // Only spaces count; an empty or all-blank text gives an empty string.
  return loppu == std::string_view::npos ? std::string{} : std::string{teksti.substr(0, loppu + 1)};
}

int merkkeja(std::string_view teksti) {
  return static_cast<int>(std::count_if(teksti.begin(), teksti.end(),
                                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string tayta(int leveys, std::string_view teksti) {
  const int pituus = merkkeja(teksti);
  std::string tulos{teksti};
  if (pituus < leveys) tulos.append(static_cast<std::size_t>(leveys - pituus), ' ');
  return tulos;
}

// Each cell is padded in place, counting the characters only once.
std::string listarivi(std::initializer_list<int> alut, std::initializer_list<std::string> solut) {
  std::string teksti;
  int merkit = 0;
  auto alku = alut.begin();
  for (const std::string& solu : solut) {
    // Cell starts are 1-based, so alut {1, 10} with cells "abc" and "x" adds six blanks and puts
    // "x" at character 10; cells past the listed starts follow directly.
    const int leveys = alku != alut.end() ? *alku++ - 1 : 0;
    if (merkit < leveys) {
      teksti.append(static_cast<std::size_t>(leveys - merkit), ' ');
      merkit = leveys;
    }
    teksti += solu;
    merkit += merkkeja(solu);
  }
  return teksti;
}

std::string katkaise(std::string_view teksti, int enintaan) {
  const std::u32string merkit = utf8Merkit(teksti);
  // A text that fits is returned byte for byte, malformed bytes included; a negative limit gives
  // an empty string.
  if (static_cast<int>(merkit.size()) <= enintaan) return std::string{teksti};
  return merkitUtf8(std::u32string_view{merkit}.substr(0, static_cast<std::size_t>(std::max(enintaan, 0))));
}

}  // namespace ulvera
