// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/automaattitallennus.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "peli/peli.h"
#include "kulku/tallennus.h"

namespace ulvera {
namespace {

namespace fs = std::filesystem;

constexpr int paikkoja = static_cast<int>(automaattitallennukset.size());
// Longer than any record we write: a bigger file is not ours to trust.
constexpr std::size_t kirjanpidon_enimmaispituus = 16;

// Slot numbers 1..3, the one written last first.
using Jarjestys = std::vector<int>;

fs::path paikanPolku(const fs::path& kansio, int paikka) {
  return kansio / automaattitallennukset[static_cast<std::size_t>(paikka - 1)];
}

bool onJarjestyksessa(const Jarjestys& jarjestys, int paikka) {
  return std::find(jarjestys.begin(), jarjestys.end(), paikka) != jarjestys.end();
}

// "3 2 1": slots 1..3 apart by blanks, each at most once. Anything else is no
// record at all.
std::optional<Jarjestys> jasennaKirjanpito(std::string_view teksti) {
  Jarjestys jarjestys;
  for (const char merkki : teksti) {
    if (merkki == ' ' || merkki == '\n') continue;
    const int paikka = merkki - '0';
    if (paikka < 1 || paikka > paikkoja || onJarjestyksessa(jarjestys, paikka)) return std::nullopt;
    jarjestys.push_back(paikka);
  }
  if (jarjestys.empty()) return std::nullopt;
  return jarjestys;
}

std::optional<Jarjestys> lueKirjanpito(const fs::path& kansio) {
  const std::string polku = utf8Polku(kansio / automaattitallennusten_jarjestys);
  const auto data = lueTiedosto(polku, kirjanpidon_enimmaispituus + 1);
  if (!data || data->size() > kirjanpidon_enimmaispituus) return std::nullopt;
  return jasennaKirjanpito(std::string_view{reinterpret_cast<const char*>(data->data()), data->size()});
}

bool kirjoitaKirjanpito(const fs::path& kansio, const Jarjestys& jarjestys) {
  std::string teksti;
  for (const int paikka : jarjestys) teksti += (teksti.empty() ? "" : " ") + std::to_string(paikka);
  teksti += '\n';
  const std::vector<uint8_t> data(teksti.begin(), teksti.end());
  return kirjoitaTiedosto(utf8Polku(kansio / automaattitallennusten_jarjestys), data);
}

// A folder from before the record: its regular slot files by modification time,
// newest first; equal times put the higher slot first, the one a fresh folder
// filled last. A time that cannot be read counts as the oldest.
Jarjestys ajoistaJarjestys(const fs::path& kansio) {
  std::vector<std::pair<fs::file_time_type, int>> ajat;
  for (int paikka = 1; paikka <= paikkoja; ++paikka) {
    std::error_code virhe;
    if (!fs::is_regular_file(paikanPolku(kansio, paikka), virhe)) continue;
    const auto aika = fs::last_write_time(paikanPolku(kansio, paikka), virhe);
    ajat.emplace_back(virhe ? fs::file_time_type::min() : aika, paikka);
  }
  std::sort(ajat.rbegin(), ajat.rend());
  Jarjestys jarjestys;
  for (const auto& [aika, paikka] : ajat) jarjestys.push_back(paikka);
  return jarjestys;
}

Jarjestys tunnettuJarjestys(const fs::path& kansio) {
  if (auto kirjattu = lueKirjanpito(kansio)) return std::move(*kirjattu);
  return ajoistaJarjestys(kansio);
}

// Slots the order does not name first, in number order, then the named ones from
// the one written longest ago: every slot is tried before the autosave gives up.
Jarjestys kirjoitusvuoro(const Jarjestys& jarjestys) {
  Jarjestys vuoro;
  for (int paikka = 1; paikka <= paikkoja; ++paikka) {
    if (!onJarjestyksessa(jarjestys, paikka)) vuoro.push_back(paikka);
  }
  vuoro.insert(vuoro.end(), jarjestys.rbegin(), jarjestys.rend());
  return vuoro;
}

Jarjestys uusimmaksi(int paikka, const Jarjestys& jarjestys) {
  Jarjestys uusi{paikka};
  for (const int muu : jarjestys) {
    if (muu != paikka) uusi.push_back(muu);
  }
  return uusi;
}

// The first slot that takes the game becomes the newest. Without the record the
// file could not be found again, so a record that cannot be written fails too.
Tallennustulos tallennaVapaaseen(Peli& peli, const fs::path& kansio) {
  const Jarjestys ennen = tunnettuJarjestys(kansio);
  for (const int paikka : kirjoitusvuoro(ennen)) {
    const Tallennustulos tulos = tallennaPolkuun(peli, utf8Polku(paikanPolku(kansio, paikka)));
    if (tulos == Tallennustulos::epaonnistui) continue;
    return kirjoitaKirjanpito(kansio, uusimmaksi(paikka, ennen)) ? tulos : Tallennustulos::epaonnistui;
  }
  return Tallennustulos::epaonnistui;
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
  switch (kansioValmiina(kansio) ? tallennaVapaaseen(peli, kansio) : Tallennustulos::epaonnistui) {
    case Tallennustulos::tallennettu:
      return merkitseTallennetuksi(peli);
    case Tallennustulos::ilman_historiaa:
      merkitseTallennetuksi(peli);
      return naytaKommentti(peli, "Automaattisen tallennuksen historia jäi tallentamatta.");
    case Tallennustulos::epaonnistui:
      return naytaKommentti(peli, "Automaattinen tallennus epäonnistui.");
  }
}

std::vector<std::string> automaattitallennuksetUusinEnsin(const std::string& kansio) {
  if (kansio.empty()) return {};
  const fs::path polku = tiedostopolku(kansio);
  std::vector<std::string> tiedostot;
  for (const int paikka : tunnettuJarjestys(polku)) {
    const fs::path tiedosto = paikanPolku(polku, paikka);
    std::error_code virhe;
    if (fs::is_regular_file(tiedosto, virhe)) tiedostot.push_back(utf8Polku(tiedosto));
  }
  return tiedostot;
}

std::optional<std::string> uusinAutomaattitallennus(const std::string& kansio) {
  std::vector<std::string> tiedostot = automaattitallennuksetUusinEnsin(kansio);
  if (tiedostot.empty()) return std::nullopt;
  return std::move(tiedostot.front());
}

// A newest file that will not load gives way to the one before it.
std::optional<Jatkettava> jatkettavaPeli(const Luettelot& luettelot, const std::string& kansio) {
  for (std::string& polku : automaattitallennuksetUusinEnsin(kansio)) {
    const auto data = lueTallennus(polku);
    auto maailma = data ? puraTallennus(luettelot, *data) : std::nullopt;
    if (maailma) return Jatkettava{std::move(polku), std::move(*maailma)};
  }
  return std::nullopt;
}

}  // namespace ulvera
