// SPDX-License-Identifier: GPL-3.0-or-later
#include "sivut/top10_sivu.h"

#include "core/luettelot.h"
#include "core/maailma.h"
#include "peli/peli.h"
#include "core/teksti.h"

namespace ulvera {
namespace {

// The length top10Arvo cuts every value to.
constexpr int arvon_pituus = 5;
const std::string sisennys = "   ";

}  // namespace

std::string top10Arvo(float arvo) {
  // A negative value gets its sign in front of the formatted absolute value before the cut, so the
  // sign takes one of the five characters.
  const std::string teksti = arvo < 0.0F ? "-" + luku_desimaali(-arvo) : luku_desimaali(arvo);
  return katkaise(teksti, arvon_pituus);
}

std::string top10Otsikkorivi(const std::string& sarake) {
  return "\n" + sisennys + tayta(6, "SIJA") + tayta(22, "NIMI") + tayta(18, "ROTU") + tayta(10, sarake) +
         tayta(18, "JOUKKUE");
}

std::string top10Sivurivi(int sija, const std::string& nimi, const std::string& rotu, const std::string& arvo,
                          const std::string& joukkue) {
  return "\n\n" + sisennys + tayta(6, luku(sija) + ".") + tayta(22, nimi) + tayta(18, rotu) +
         tayta(10, arvo) + tayta(18, joukkue);
}

std::string top10Sivu(const Luettelot& luettelot, const Maailma& maailma, const std::vector<Top10Rivi>& rivit,
                      const std::string& sarake) {
  // The extra line feed after the header is the one a gladiator TOP 10 puts there.
  std::string sivu = top10Otsikkorivi(sarake) + "\n";
  int sija = 0;
  for (const Top10Rivi& rivi : rivit) {
    // Each row finds its gladiator through its team and place, and its number counts from 1 in
    // ranking order.
    const Joukkue& j = maailma.joukkueet[static_cast<std::size_t>(rivi.joukkue)];
    const Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(rivi.paikka)];
    sivu += top10Sivurivi(++sija, g.nimi.taytetty(),
                          luettelot.rodut[static_cast<std::size_t>(g.rotu)].nimi.trimmattu(),
                          top10Arvo(rivi.arvo), j.nimi.taytetty());
  }
  return sivu;
}

std::vector<Top10Rivi> vuodenKaatajat(Maailma& maailma) {
  return valitseTop10(maailma, [](const Gladiaattori& g) { return static_cast<float>(g.vuoden_kaadot); });
}

std::vector<Top10Rivi> naytaVuodenKaadot(Peli& peli) {
  const auto rivit = vuodenKaatajat(peli.maailma);
  // The title puts the world's current year between "VUODEN" and "KAADOT".
  const std::string otsikko = "VUODEN" + muunna(peli.maailma.vuosi) + " KAADOT";
  peli.esitys.naytaSivu(top10Sivu(peli.luettelot, peli.maailma, rivit, "KAADOT"), otsikko + " - TOP 10");
  return rivit;
}

}  // namespace ulvera
