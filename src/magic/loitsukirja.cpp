// SPDX-License-Identifier: GPL-3.0-or-later
#include "magic/loitsukirja.h"

#include <string_view>

#include "core/luettelot.h"

namespace ulvera {
namespace {

// One compile-time row of the catalogue; alustaLoitsut copies name, type and value into each
// Loitsu.
struct Loitsurivi {
  std::string_view nimi;
  int16_t tyyppi;
  int16_t arvo;
};

// Row 0 is a placeholder so spell numbers 1..loitsuja index directly. Within each type the values
// are distinct and rise with the order, which gives loitsuTyypilla at most one match. The
// confusion spells have values 2 and 4, and the dispel spell has 2.
constexpr std::array<Loitsurivi, loitsuja + 1> loitsurivit = {{
    {"Ei ole", 0, 0},
    {"Haava", tyyppi_hyokkays, 1},
    {"Vesivasama", tyyppi_hyokkays, 2},
    {"Valovasama", tyyppi_hyokkays, 3},
    {"Jäätävä Polte", tyyppi_hyokkays, 4},
    {"Turjake", tyyppi_hyokkays, 5},
    {"Synkkä Tuomio", tyyppi_hyokkays, 6},
    {"Auttava Käsi", tyyppi_parannus, 1},
    {"Henkinen parannus", tyyppi_parannus, 2},
    {"Mielenrauha", tyyppi_parannus, 3},
    {"Parannusvakuutus", tyyppi_parannus, 4},
    {"Tosi Terveys", tyyppi_parannus, 5},
    {"Pappisparannus", tyyppi_parannus, 6},
    {"Sateensuoja", tyyppi_suojaus, 1},
    {"Suojataika", tyyppi_suojaus, 2},
    {"Täydellinen Suoja", tyyppi_suojaus, 3},
    {"Tosi Panssari", tyyppi_suojaus, 4},
    {"Lentävä Sika", tyyppi_hamays, 2},
    {"Nikotuskohtaus", tyyppi_hamays, 4},
    {"Vitamiinipilleri", tyyppi_voimakkuus, 1},
    {"Voiman Tunto", tyyppi_voimakkuus, 2},
    {"Punttikuuri", tyyppi_voimakkuus, 3},
    {"Tosi Lihas", tyyppi_voimakkuus, 4},
    {"Jalkakramppi", tyyppi_pysaytys, 1},
    {"Tervalätäkkö", tyyppi_pysaytys, 2},
    {"Jalkakahle", tyyppi_pysaytys, 3},
    {"Loitsutuho", tyyppi_poista_taikuus, 2},
    {"Heikko Vampyrismi", tyyppi_ime_kesto, 1},
    {"Lievä Vampyrismi", tyyppi_ime_kesto, 2},
    {"Ikävä Vampyrismi", tyyppi_ime_kesto, 3},
    {"Tyly Vampyrismi", tyyppi_ime_kesto, 4},
    {"Karu Vampyrismi", tyyppi_ime_kesto, 5},
    {"Tosi Vampyrismi", tyyppi_ime_kesto, 6},
    {"Heikko Manaimu", tyyppi_ime_mana, 1},
    {"Lievä Manaimu", tyyppi_ime_mana, 2},
    {"Ikävä Manaimu", tyyppi_ime_mana, 3},
    {"Tyly Manaimu", tyyppi_ime_mana, 4},
    {"Karu Manaimu", tyyppi_ime_mana, 5},
    {"Tosi Manaimu", tyyppi_ime_mana, 6},
    {"Onnentoivotus", tyyppi_siunaus, 1},
    {"Jäniksenkäpälä", tyyppi_siunaus, 2},
    {"Neliapila", tyyppi_siunaus, 3},
    {"Tosi Siunaus", tyyppi_siunaus, 4},
    {"Epäonnentoivotus", tyyppi_kirous, 1},
    {"Paha Silmä", tyyppi_kirous, 2},
    {"Paha Kurki", tyyppi_kirous, 3},
    {"Tosi Kirous", tyyppi_kirous, 4},
}};

// Excludes 0, so the placeholder row is never treated as a spell.
bool onLoitsu(int16_t loitsu) { return loitsu >= 1 && loitsu <= loitsuja; }

}  // namespace

// The loop runs over kirja.size() and reads loitsurivit at the same number, so the catalogue
// cannot be longer than the table. Row 0 is copied too.
Loitsukirja alustaLoitsut() {
  Loitsukirja kirja;
  for (std::size_t nro = 0; nro < kirja.size(); ++nro) {
    kirja[nro].nimi.aseta(loitsurivit[nro].nimi);
    kirja[nro].tyyppi = loitsurivit[nro].tyyppi;
    kirja[nro].arvo = loitsurivit[nro].arvo;
  }
  return kirja;
}

// The six types listed are the ones with a duration in kesto. Attack, healing, dispel and both
// drains return 0 and act at once.
int16_t vaikutuspaikka(int16_t tyyppi) {
  switch (tyyppi) {
    case tyyppi_suojaus: return vaikutus_suojaus;
    case tyyppi_hamays: return vaikutus_hamays;
    case tyyppi_voimakkuus: return vaikutus_voimakkuus;
    case tyyppi_pysaytys: return vaikutus_pysaytys;
    case tyyppi_siunaus: return vaikutus_siunaus;
    case tyyppi_kirous: return vaikutus_kirous;
    default: return 0;
  }
}

// The range check comes first, so 0 or any number past the table gives false without reading the
// catalogue.
bool vastustettava(const Luettelot& luettelot, int16_t loitsu) {
  if (!onLoitsu(loitsu)) return false;
  switch (luettelot.loitsukirja[loitsu].tyyppi) {
    case tyyppi_hyokkays:
    case tyyppi_hamays:
    case tyyppi_pysaytys:
    case tyyppi_ime_kesto:
    case tyyppi_ime_mana:
    case tyyppi_kirous: return true;
    default: return false;
  }
}

// Every spell is scanned and each match overwrites the last, so the highest number wins. The loop
// starts at 1, so 0 can only mean no match.
int16_t loitsuTyypilla(const Luettelot& luettelot, int16_t tyyppi, int16_t arvo) {
  int16_t loytynyt = 0;
  for (int16_t nro = 1; nro <= loitsuja; ++nro) {
    const Loitsu& loitsu = luettelot.loitsukirja[nro];
    if (loitsu.tyyppi == tyyppi && loitsu.arvo == arvo) loytynyt = nro;
  }
  return loytynyt;
}

// Price is the value times loitsukerroin. A number outside 1..loitsuja costs 0.
int16_t loitsunHinta(const Luettelot& luettelot, int16_t loitsu) {
  if (!onLoitsu(loitsu)) return 0;
  return static_cast<int16_t>(luettelot.loitsukirja[loitsu].arvo * loitsukerroin);
}

}  // namespace ulvera
