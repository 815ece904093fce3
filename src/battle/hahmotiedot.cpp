// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/hahmotiedot.h"

#include "battle/areena.h"
#include "battle/kunto.h"
#include "peli/peli.h"
#include "core/teksti.h"

namespace ulvera {
namespace {

// paivitaHahmotiedot rebuilds the hover information for all twelve figure places. A place whose
// figure is visible and whose formation place holds a gladiator gets a Hahmotieto from hahmotieto;
// every other place is reset to an empty one. hahmotieto gathers the names, the race, the
// condition word and class from the condition rules, both endurance values and the active spell
// effects that vaikutukset lists.
std::vector<std::string> vaikutukset(const Luettelot& luettelot, const Gladiaattori& g) {
  std::vector<std::string> rivit;
  for (std::size_t s = 1; s <= vaikutuspaikkoja; ++s) {
    const int16_t loitsu = g.vaikutus[s][vaikutuksen_loitsu];
    // Spell numbers outside the spell book, including 0 for an empty effect slot, are skipped.
    if (loitsu < 1 || loitsu >= static_cast<int16_t>(luettelot.loitsukirja.size())) continue;
    // Kerroin 2 marks a blessed effect, which gets the "Siunattu " prefix; the remaining rounds
    // follow in parentheses.
    rivit.push_back(std::string(g.vaikutus[s][vaikutuksen_kerroin] == 2 ? "Siunattu " : "") +
                    luettelot.loitsukirja[static_cast<std::size_t>(loitsu)].nimi.trimmattu() + " (" +
                    luku(g.vaikutus[s][vaikutuksen_kierrokset]) + " kierrosta)");
  }
  return rivit;
}

Hahmotieto hahmotieto(const Peli& peli, int16_t joukkue, int16_t glad) {
  const Gladiaattori& g = peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)].gladiaattorit[static_cast<std::size_t>(glad)];
  Hahmotieto tieto;
  tieto.nimi = g.nimi.trimmattu();
  tieto.joukkue = peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)].nimi.trimmattu();
  // A race index outside 0..rotuja-1 leaves the race text unset.
  if (g.rotu >= 0 && g.rotu < rotuja) tieto.rotu = peli.luettelot.rodut[static_cast<std::size_t>(g.rotu)].nimi.trimmattu();
  tieto.kunto = kuntosana(g);
  tieto.kuntoluokka = kuntoluokka(g);
  tieto.vaikutukset = vaikutukset(peli.luettelot, g);
  tieto.kesto_nyt = g.kesto_nyt;
  tieto.kesto = g.kesto;
  return tieto;
}

}  // namespace

void paivitaHahmotiedot(Peli& peli) {
  auto& tiedot = peli.naytto.areena.tiedot;
  for (int f = 0; f < taistelupaikkoja; ++f) {
    int16_t joukkue = 0;
    int16_t glad = 0;
    // A figure that is not visible counts as empty even when its place holds a gladiator.
    const bool paikalla = peli.naytto.areena.se[static_cast<std::size_t>(f)].nakyva &&
                          hahmonGladiaattori(peli.maailma, f, joukkue, glad);
    tiedot[static_cast<std::size_t>(f)] = paikalla ? hahmotieto(peli, joukkue, glad) : Hahmotieto{};
  }
}

}  // namespace ulvera
