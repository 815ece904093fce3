// SPDX-License-Identifier: GPL-3.0-or-later
#include "peli/nimikysely.h"

#include <algorithm>

#include "core/merkisto.h"
#include "core/ohjelma.h"
#include "peli/peli.h"
#include "core/teksti.h"

namespace ulvera {
namespace {

// True for the C0 codes below 0x20 and for 0x7F..0x9F (DEL and the C1 codes): a tab (0x09) or
// U+0085 is refused, while the blank 0x20 passes.
bool ohjausmerkki(char32_t merkki) { return merkki < 0x20 || (merkki >= 0x7F && merkki <= 0x9F); }

// The code page's lookup gives this for a byte that has no character, so a stored byte that maps
// to it fails kelpaaNimenTavuiksi.
constexpr char32_t korvausmerkki = 0xFFFD;  // what an undefined byte reads as

}  // namespace

bool kelpaaNimeksi(const std::string& nimi) {
  // Both tests look at the whole string: it must convert to the code page as a whole, and no
  // decoded code point may be a control character.
  const std::u32string merkit = utf8Merkit(nimi);
  return utf8Cp1252(nimi).has_value() && std::none_of(merkit.begin(), merkit.end(), ohjausmerkki);
}

bool kelpaaNimenTavuiksi(std::string_view tavut) {
  // Each stored byte is mapped through the code page on its own; an empty field has no byte to
  // refuse and passes.
  return std::none_of(tavut.begin(), tavut.end(), [](char tavu) {
    const char32_t merkki = cp1252Merkki(static_cast<unsigned char>(tavu));
    return merkki == korvausmerkki || ohjausmerkki(merkki);
  });
}

std::optional<std::string> kysyNimi(Peli& peli, const std::string& kehote, std::string oletus, std::size_t pituus,
                                    Tyhjana tyhjana) {
  // Repeats until the player cancels or gives a fit name; a refused name never ends the loop.
  for (;;) {
    const std::string vastaus = peli.esitys.kysyTeksti(kehote, ohjelmanOtsikko(), oletus, pituus);
    if (vastaus.empty()) return std::nullopt;
    // Blanks alone would store an invisible name.
    if (trimmaa(vastaus).empty()) {
      if (tyhjana == Tyhjana::Peruu) return std::nullopt;
      continue;
    }
    // The cut comes before the check, so a bad character beyond `pituus` is dropped rather than
    // refused.
    std::string nimi = katkaise(vastaus, static_cast<int>(pituus));
    if (kelpaaNimeksi(nimi)) return nimi;
    peli.esitys.naytaViesti("Nimessä on merkki, jota peli ei osaa tallentaa. Kirjoita nimi ilman sitä.",
                            ohjelmanOtsikko());
    // The refused name comes back as the default, so the player edits it instead of typing it all
    // again.
    oletus = std::move(nimi);
  }
}

}  // namespace ulvera
