// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/kuukauden_rotu.h"

#include <array>
#include <string_view>

#include "core/luettelot.h"
#include "core/merkisto.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// One blessing line per race, indexed by race number 0..rotuja-1; the array size makes any missing
// entry a compile error. Several races share the same god's line, so equal text does not mean
// equal race.
constexpr std::array<std::string_view, rotuja> siunaukset = {
    "Temppeliritarit siunaavat teon!",
    "Haltioiden Korkea Kuningas siunaa teon!",
    "Ensimmäinen Kääpiö siunaa teon!",
    "Onnetar siunaa teon!",
    "Petojumala siunaa teon!",
    "Liskokuningas siunaa teon!",
    "Raivo Härkä siunaa teon!",
    "Punainen Silmä siunaa teon!",
    "Goblinkuningas siunaa teon!",
    "Petojumala siunaa teon!",
    "Pakkasukko siunaa teon!",
    "Zombimestari siunaa teon!",
    "Suuri Velhotar siunaa teon!",
    "Wilmoth Welho siunaa teon!",
    "Kromi siunaa teon!",
    "Mahtijänis siunaa teon!",
    "Ylin Druidi siunaa teon!",
    "Aimo Lohkare siunaa teon!",
    "Xena siunaa teon!",
    "Mystikkojen Mestari siunaa teon!",
    "Goblinkuningas siunaa teon!",
    "Shogun siunaa teon!",
    "Apotti siunaa teon!",
    "Tuonen Herra siunaa teon!",  // the mummies' own lord of the dead
    "Omituisten otusten kerho siunaa teon!",
    "Noitapiiri siunaa teon!",
    "Parannuksen Henki siunaa teon!",
    "Ensimmäinen Kääpiö siunaa teon!",
    "Valtava Peikko siunaa teon!",
    "Järjestäytynyt rikollisuus siunaa teon!",
    "Aragorn siunaa teon!",
    "Tulen Henki siunaa teon!",
    "Joulupukki siunaa teon!",
    "Feenix-lintu siunaa teon!",
    "Zombimestari siunaa teon!",
    "Shogun siunaa teon!",
};

// Guards both the blessing table and the race list. A negative value, such as an unset month race,
// or one at rotuja or beyond fails, and callers then fall back to an empty string instead of
// reading out of range.
bool onRotu(int16_t rotu) { return rotu >= 0 && rotu < rotuja; }

// Capitals of the letters a race name can hold: ASCII and the Latin-1 small
// letters (ä, ö, å ...), whose capitals lie 0x20 below them.
std::string isoilla(std::string_view utf8) {
  // Works on code points, not bytes, so a two-byte UTF-8 letter such as ä is shifted as a whole
  // and re-encoded afterwards.
  std::u32string merkit = utf8Merkit(utf8);
  for (char32_t& m : merkit) {
    const bool ascii = m >= U'a' && m <= U'z';
    // 0xF7 is the Latin-1 division sign, not a letter, so it is left alone; 0xFF is outside the
    // range because its capital does not lie 0x20 below it.
    const bool latin1 = m >= 0xE0 && m <= 0xFE && m != 0xF7;
    if (ascii || latin1) m -= 0x20;
  }
  return merkitUtf8(merkit);
}

}  // namespace

void valitseKuukaudenRotu(Peli& peli) {
  // noppa(n) rolls 1..n, as the 1..100 hit roll relies on, so subtracting one gives an index
  // 0..rotuja-1 usable by onRotu and the tables.
  peli.maailma.kuukauden_rotu = static_cast<int16_t>(peli.noppa.noppa(rotuja) - 1);
}

std::string kuukaudenJumala(int16_t rotu) {
  return onRotu(rotu) ? std::string{siunaukset[static_cast<std::size_t>(rotu)]} : std::string{};
}

std::string kuukaudenRotuTeksti(const Luettelot& luettelot, int16_t rotu) {
  // An out-of-range race leaves the name empty; the sentence is still built and then ends in
  // "******.".
  const std::string nimi = onRotu(rotu) ? isoilla(luettelot.rodut[rotu].nimi.trimmattu()) : std::string{};
  return "Rotujen jumalien välisessä valtataistelussa voitokas rotu on" + std::string{" ***"} + nimi + "***." +
         "\n\n" + "Rodun edustajien tekemät vahingot ja loitsujen vaikutukset ovat tässä kuussa kaksinkertaiset.";
}

std::string kuukaudenRotuTeksti(const Peli& peli) {
  return kuukaudenRotuTeksti(peli.luettelot, peli.maailma.kuukauden_rotu);
}

// Example: with month race 4, a deed by race 4 shows its god's line (unless pikakierros) and
// returns 2, so the caller doubles the deed; race 5 returns 1 silently. The message box appears at
// once, before the caller's commentary is shown.
int16_t siunaus(Peli& peli, int16_t rotu, bool pikakierros) {
  if (rotu != peli.maailma.kuukauden_rotu) return 1;
  if (!pikakierros) peli.esitys.naytaViesti(kuukaudenJumala(rotu));
  return 2;
}

}  // namespace ulvera
