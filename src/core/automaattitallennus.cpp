// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/automaattitallennus.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/peli.h"
#include "core/tallennus.h"

namespace ulvera {
namespace {

namespace fs = std::filesystem;

struct Tiedosto {
  fs::path polku;
  std::optional<fs::file_time_type> muokattu;  // nothing: no file of that name
};

std::vector<Tiedosto> tiedostot(const fs::path& kansio) {
  std::vector<Tiedosto> tulos;
  for (const char* nimi : automaattitallennukset) {
    Tiedosto t{kansio / nimi, std::nullopt};
    std::error_code virhe;
    if (fs::exists(t.polku, virhe)) {
      const auto aika = fs::last_write_time(t.polku, virhe);
      // A time that cannot be read counts as the oldest possible.
      t.muokattu = virhe ? fs::file_time_type::min() : aika;
    }
    tulos.push_back(std::move(t));
  }
  return tulos;
}

// Equal times keep the first of the files, so a fresh folder fills 1, 2, 3 in turn.
fs::path seuraavaTiedosto(const fs::path& kansio) {
  const std::vector<Tiedosto> kaikki = tiedostot(kansio);
  const Tiedosto* vanhin = &kaikki.front();
  for (const Tiedosto& t : kaikki) {
    if (!t.muokattu) return t.polku;
    if (*t.muokattu < *vanhin->muokattu) vanhin = &t;
  }
  return vanhin->polku;
}

bool kansioValmiina(const fs::path& kansio) {
  std::error_code virhe;
  if (fs::is_directory(kansio, virhe)) return true;
  fs::create_directories(kansio, virhe);
  return !virhe && fs::is_directory(kansio, virhe);
}

}  // namespace

void automaattitallennus(Peli& peli) {
  if (peli.automaattikansio.empty() || !voiTallentaa(peli)) return;
  const fs::path kansio = tiedostopolku(peli.automaattikansio);
  if (kansioValmiina(kansio) && tallennaPolkuun(peli.maailma, utf8Polku(seuraavaTiedosto(kansio)))) {
    merkitseTallennetuksi(peli);
    return;
  }
  naytaKommentti(peli, "Automaattinen tallennus epäonnistui.");
}

// Equal times give the last of the files, the one a fresh folder filled last.
std::optional<std::string> uusinAutomaattitallennus(const std::string& kansio) {
  if (kansio.empty()) return std::nullopt;
  std::optional<Tiedosto> uusin;
  for (Tiedosto& t : tiedostot(tiedostopolku(kansio))) {
    std::error_code virhe;
    if (!t.muokattu || !fs::is_regular_file(t.polku, virhe)) continue;
    if (!uusin || *t.muokattu >= *uusin->muokattu) uusin = std::move(t);
  }
  if (!uusin) return std::nullopt;
  return utf8Polku(uusin->polku);
}

}  // namespace ulvera
