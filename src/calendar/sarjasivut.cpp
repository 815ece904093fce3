// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sarjasivut.h"

#include <string>

#include "calendar/cup.h"
#include "calendar/sarja.h"
#include "calendar/sarjataulukko.h"
#include "peli/peli.h"
#include "core/teksti.h"

namespace ulvera {
namespace {

// Width of each column on the pages; tayta pads text to this width.
constexpr int sarake = 20;

// The stored 16 characters: the pages line their columns up in a fixed-pitch font.
std::string nimi(const Maailma& maailma, int16_t joukkue) { return maailma.joukkueet[joukkue].nimi.taytetty(); }

// Result codes as sarjatulos and the cup entries store them: 1 is a win, 2 a loss, and any other
// value (such as an unplayed match) reads "Edessä päin".
std::string tulossana(int16_t tulos) {
  switch (tulos) {
    case 1:
      return "Voitto";
    case 2:
      return "Tappio";
    default:
      return "Edessä päin";
  }
}

// Both teams lost only when neither fielded anybody; then no winner was recorded.
std::string ottelunTulos(const Maailma& maailma, int16_t kierros, int16_t ottelu, int16_t divisioona) {
  // Side 1 of otteluohjelma is the home side; a sarja_voittaja of 1 means that side won.
  const int16_t koti = maailma.otteluohjelma[1][ottelu][kierros][divisioona];
  const int16_t vieras = maailma.otteluohjelma[2][ottelu][kierros][divisioona];
  if (maailma.joukkueet[koti].sarjatulos[kierros] == 2 && maailma.joukkueet[vieras].sarjatulos[kierros] == 2) {
    return "0 - 0";
  }
  // sarja_voittaja is kept per match and division only, with no round.
  return maailma.sarja_voittaja[ottelu][divisioona] == 1 ? "1 - 0" : "0 - 1";
}

std::string kierroksenTulokset(const Maailma& maailma, int16_t kierros) {
  const std::string sisennys(20, ' ');
  std::string teksti;
  for (int16_t d = 1; d <= divisioonia; ++d) {
    // Each division gets a heading line, then one line for each of its two matches.
    teksti += "\n" + sisennys + luku(d) + "." + " DIVISIOONA   " + std::string(10, ' ') + "\n";
    for (int16_t ottelu = 1; ottelu <= 2; ++ottelu) {
      // The home name is padded to 19, then comes a dash and the away name padded to 20, followed
      // by the score.
      teksti += "\n" + sisennys + tayta(19, nimi(maailma, maailma.otteluohjelma[1][ottelu][kierros][d])) + "-   " +
                tayta(sarake, nimi(maailma, maailma.otteluohjelma[2][ottelu][kierros][d])) +
                ottelunTulos(maailma, kierros, ottelu, d);
    }
    teksti += "\n\n";
  }
  return teksti;
}

std::string sarjataulukot(const Maailma& maailma) {
  const std::string sisennys(35, ' ');
  std::string teksti = "\n";
  for (int16_t d = 1; d <= divisioonia; ++d) {
    teksti += sisennys + "-- " + luku(d) + ". DIVISIOONA --";
    for (int16_t sijoitus = 1; sijoitus <= sijoja; ++sijoitus) {
      // Reads sarjataulukko as it stands; naytaSarjataulukot orders it before building this page.
      const int16_t t = maailma.sarjataulukko[sijoitus][d];
      // The name is padded to 18, followed by the team's league wins.
      teksti += "\n" + sisennys + tayta(18, nimi(maailma, t)) + luku(maailma.joukkueet[t].sarjavoitot);
    }
    teksti += "\n\n";
  }
  return teksti;
}

std::string sarjakuukausi(const Maailma& maailma, int16_t joukkue, int16_t kuukausi) {
  const int16_t kierros = sarjakierros(kuukausi);
  // The result is looked up by the month's league round, so a round not yet played reads "Edessä
  // päin".
  return tayta(sarake, "Sarjaottelu") + tayta(sarake, nimi(maailma, sarjavastustaja(maailma, joukkue, kuukausi))) +
         tulossana(maailma.joukkueet[joukkue].sarjatulos[kierros]);
}

// A loss in an earlier round of the page leaves the later rounds without an opponent.
std::string cupkuukausi(const Maailma& maailma, int16_t joukkue, int16_t kuukausi, bool& tiputtu) {
  std::string rivi = tayta(sarake, "CUP-ottelu");
  // Once the team is out, every later cup row shows only this message, with no opponent or result.
  if (tiputtu) return rivi + tayta(sarake, "Ollaan tiputtu CUP:ista!");
  const int16_t vastustaja = cupvastustaja(maailma, joukkue, kuukausi);
  // With no opponent, the opponent column is left blank and the result reads "Edessä päin".
  if (vastustaja == 0) return rivi + std::string(sarake, ' ') + tulossana(0);
  // Entry 3 of the team's cup round holds its result: 1 is a win and 2 a loss.
  const int16_t tulos = maailma.joukkueet[joukkue].cup[cupkierros(kuukausi)][3];
  // tiputtu belongs to the loop in otteluohjelma, so a loss here changes every later cup row on
  // the page.
  tiputtu = tulos == 2;
  return rivi + tayta(sarake, nimi(maailma, vastustaja)) + tulossana(tulos);
}

std::string otteluohjelma(const Maailma& maailma, int16_t joukkue) {
  std::string teksti = "\n   " + tayta(sarake, "KUUKAUSI") + tayta(sarake, "OTTELUTYYPPI") +
                       tayta(sarake, "VASTUSTAJA") + "TULOS\n\n";
  bool tiputtu = false;
  for (int16_t k = 1; k <= 12; ++k) {
    // The arrow marks the current month.
    const std::string kuukausi = trimmaa(kuukaudet[k]) + (k == maailma.kuukausi ? " -------->" : "");
    teksti += "   " + tayta(sarake, kuukausi);
    switch (kuukausityyppi[k]) {
      case kuukausi_sarja:
        teksti += sarjakuukausi(maailma, joukkue, k);
        break;
      case kuukausi_cup:
        teksti += cupkuukausi(maailma, joukkue, k, tiputtu);
        break;
      // Any month that is neither a league nor a cup month is shown as the winter break.
      default:
        teksti += "TALVITAUKO";
        break;
    }
    teksti += "\n";
  }
  return teksti;
}

}  // namespace

void naytaKierroksenTulokset(Peli& peli) {
  const int16_t kierros = sarjakierros(peli.maailma.kuukausi);
  // sarjakierros counts the league months so far, so the page shows the latest round up to the
  // current month.
  peli.esitys.naytaSivu(kierroksenTulokset(peli.maailma, kierros), muunna(kierros) + ". SARJAKIERROKSEN TULOKSET");
}

void naytaSarjataulukot(Peli& peli) {
  // Sorted first so that the page shows the current wins.
  jarjestaTaulukot(peli.maailma);
  peli.esitys.naytaSivu(sarjataulukot(peli.maailma), "VUODEN" + muunna(peli.maailma.vuosi) + " SARJATAULUKOT");
}

void naytaOtteluohjelma(Peli& peli) {
  peli.esitys.naytaSivu(otteluohjelma(peli.maailma, peli.maailma.nykyjoukkue),
                        "VUODEN" + muunna(peli.maailma.vuosi) + " OTTELUOHJELMA");
}

}  // namespace ulvera
