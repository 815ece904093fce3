// SPDX-License-Identifier: GPL-3.0-or-later
// ulvera-sim: the game without windows. It plays whole seasons with autopiloted
// human teams, prints a save file or the catalogues as JSON.

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "kulku/luetteloiden_rakennus.h"
#include "kulku/tallennus.h"
#include "komentorivi.h"
#include "luettelo_json.h"
#include "tila_json.h"
#include "yhteenveto.h"

namespace {

using namespace ulvera;

// The exit codes. 1 means the run finished but broke rules; 2 means bad usage, a directory that
// could not be made, or a file that could not be read.
constexpr int onnistui = 0;
constexpr int rikkeita = 1;
constexpr int vaarin_kaytetty = 2;

int simuloi(const Simulointikomento& komento) {
  const Simulaatioasetukset& asetukset = komento.asetukset;
  // The save directory is made before the run, so a bad path fails at once rather than at the
  // first save.
  if (asetukset.tallennuskansio) {
    std::error_code virhe;
    std::filesystem::create_directories(*asetukset.tallennuskansio, virhe);
    if (virhe) {
      std::cerr << "ulvera-sim: kansiota " << *asetukset.tallennuskansio << " ei voi luoda: " << virhe.message()
                << "\n";
      return vaarin_kaytetty;
    }
  }
  const auto alku = std::chrono::steady_clock::now();
  const Luettelot luettelot = rakennaLuettelot();
  const Simulaatiotulos tulos = ulvera::simuloi(luettelot, asetukset);
  // The time covers building the catalogues and the whole simulation, but not the printing of the
  // summary.
  const auto kesto = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - alku);
  std::cout << (komento.json ? yhteenvetoJsonina(asetukset, tulos, kesto.count())
                             : yhteenvetoTekstina(asetukset, tulos, kesto.count()));
  // The summary is printed either way; only the exit code tells whether any rule was broken.
  return tulos.rikkeet.empty() ? onnistui : rikkeita;
}

int vedos(const Vedoskomento& komento) {
  const auto data = lueTallennus(komento.tiedosto);
  // A file that cannot be read and one that cannot be decoded both end here, with the same message
  // and exit code 2.
  const auto maailma = data ? puraTallennus(rakennaLuettelot(), *data) : std::nullopt;
  if (!maailma) {
    std::cerr << "ulvera-sim: " << komento.tiedosto << ": Tiedoston avauksessa tapahtui virhe!\n";
    return vaarin_kaytetty;
  }
  std::cout << tilaJsonina(*maailma, true) << "\n";
  return onnistui;
}

}  // namespace

int main(int argc, char** argv) {
  // argv[0], the program name, is left out because jasennaKomentorivi expects only the options.
  const std::vector<std::string> argumentit(argv + 1, argv + argc);
  const Jasennys jasennys = jasennaKomentorivi(argumentit);
  if (!jasennys.komento) {
    std::cerr << "ulvera-sim: " << jasennys.virhe << "\n" << kayttoohje;
    return vaarin_kaytetty;
  }
  const Komentorivi& komento = *jasennys.komento;
  if (const auto* simulointi = std::get_if<Simulointikomento>(&komento)) return simuloi(*simulointi);
  if (const auto* vedoskomento = std::get_if<Vedoskomento>(&komento)) return vedos(*vedoskomento);
  if (std::holds_alternative<Luettelokomento>(komento)) {
    std::cout << luettelotJsonina(rakennaLuettelot(), true) << "\n";
    return onnistui;
  }
  // Only Ohjekomento is left here. Asked-for help goes to stdout with exit 0, unlike usage after a
  // mistake, which goes to stderr with exit 2.
  std::cout << kayttoohje;
  return onnistui;
}
