/*
 * Turns rows picked by valitseTop10 into a fixed-column TOP 10 page and shows the year's killer
 * list. top10Sivu reads each row's team and slot back from the world for the name, race and team
 * name. vuodenKaatajat ranks by vuoden_kaadot and so rewrites every gladiator's lajittelu.
 * naytaVuodenKaadot builds that page and hands it to the display.
 */
#include "core/top10_sivu.h"

#include "core/luettelot.h"
#include "core/maailma.h"
#include "core/peli.h"
#include "core/teksti.h"

namespace ulvera {
namespace {

constexpr int arvon_pituus = 5;
const std::string sisennys = "   ";

}  // namespace

std::string top10Arvo(float arvo) {
  // Negative values get their sign here, so -0.5 gives "-.5"; katkaise cuts without rounding, so
  // 123.456 shows "123.4".
  const std::string teksti = arvo < 0.0F ? "-" + luku_desimaali(-arvo) : luku_desimaali(arvo);
  return katkaise(teksti, arvon_pituus);
}

std::string top10Sivu(const Luettelot& luettelot, const Maailma& maailma, const std::vector<Top10Rivi>& rivit,
                      const std::string& sarake) {
  std::string sivu = "\n" + sisennys + tayta(6, "SIJA") + tayta(22, "NIMI") + tayta(18, "ROTU") + tayta(10, sarake) +
                     tayta(18, "JOUKKUE") + "\n";
  int sija = 0;
  for (const Top10Rivi& rivi : rivit) {
    const Joukkue& j = maailma.joukkueet[static_cast<std::size_t>(rivi.joukkue)];
    const Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(rivi.paikka)];
    sivu += "\n\n" + sisennys + tayta(6, luku(++sija) + ".") + tayta(22, g.nimi.taytetty()) +
            tayta(18, luettelot.rodut[static_cast<std::size_t>(g.rotu)].nimi.trimmattu()) + tayta(10, top10Arvo(rivi.arvo)) + tayta(18, j.nimi.taytetty());
  }
  return sivu;
}

std::vector<Top10Rivi> vuodenKaatajat(Maailma& maailma) {
  return valitseTop10(maailma, [](const Gladiaattori& g) { return static_cast<float>(g.vuoden_kaadot); });
}

std::vector<Top10Rivi> naytaVuodenKaadot(Peli& peli) {
  const auto rivit = vuodenKaatajat(peli.maailma);
  const std::string otsikko = "VUODEN" + muunna(peli.maailma.vuosi) + " KAADOT";
  peli.esitys.naytaSivu(top10Sivu(peli.luettelot, peli.maailma, rivit, "KAADOT"), otsikko + " - TOP 10");
  return rivit;
}

}  // namespace ulvera
