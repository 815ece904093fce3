// SPDX-License-Identifier: GPL-3.0-or-later
#include "sivut/vihjeet.h"

#include <array>
#include <sstream>
#include <utility>

#include "economy/kauppa_lista.h"

namespace ulvera {
namespace {

// Indexed by the city button number; the two empty entries give no hint, the same as a number past
// the end.
constexpr std::array<std::string_view, 12> kaupungissa = {
    "Päättää vuorosi tältä kuukaudelta. Kun kaikki pelaajat ovat valmiita, pelaavat joukkueet asettavat "
    "muodostelmansa ja kuukauden ottelut taistellaan.",
    "Aseita ja panssareita lomakkeen gladiaattorille. Vanha varuste menee vaihdossa, ja kuukauden "
    "tarjoukset saa 10\u00a0% halvemmalla.",
    "Majatalossa huutokaupataan kuukauden värvättävät gladiaattorit. Joukkueet tarjoavat vuorotellen "
    "kierros kerrallaan.",
    "Koulutuksella lomakkeen gladiaattorin voima, nopeus, mana tai kesto nousee pisteen kerrallaan rodun "
    "maksimiin asti. Hinta näkyy koulussa jokaisen valinnan vieressä.",
    "Maagi myy loitsuja; gladiaattori osaa enintään neljä loitsua.",
    "Koko vuoden sarja- ja CUP-ottelut kuukausi kuukaudelta.",
    "Kuukauden vastustajan gladiaattorit lomakkeelle; toinen painallus palauttaa oman joukkueesi.",
    "Kaikkien neljän divisioonan sarjataulukot.",
    "",
    "",
    "Muiden joukkueiden gladiaattorit lomakkeelle joukkue kerrallaan.",
    "CUP-kilpailun ottelukaavio.",
};

constexpr std::string_view takaisin = "Takaisin kaupunkiin.";

// Each heading word that needs spelling out, with its explanation.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> lyhenteet = {{
    {"VAHINKO", "VAHINKO: iskun nopat, esim. 3d6+1 = kolme kuusisivuista noppaa ja 1 lisää"},
    {"HB", "HB = hyökkäysbonus: lisätään kantajan hyökkäystaitoon lähitaistelussa"},
    {"PB", "PB = puolustusbonus: lisätään kantajan torjuntataitoon torjuttaessa"},
    {"PP", "PP = panssaripisteet: jokaisen osuman vahinko vähenee tämän verran"},
}};

// Buy and exit have fixed texts. Every other button is a category button: subtracting
// kategorianapit_alkaen and adding 1 numbers the categories from 1, so the button at
// kategorianapit_alkaen asks for category 1.
std::string kaupanVihjeNapille(std::size_t nappi) {
  switch (nappi) {
    case ostonappi:
      return "Ostaa listasta valitun tavaran lomakkeen gladiaattorille; hänen vanha varusteensa samalla "
             "paikalla menee vaihdossa.";
    case kaupan_poistumisnappi:
      return std::string{takaisin};
    default:
      return kaupanVihje(static_cast<int16_t>(static_cast<int>(nappi) - kategorianapit_alkaen + 1));
  }
}

// The inn's buttons by position: 0 bids, 1 passes the turn, 2 goes back, and no other has a hint.
std::string huutokaupanVihjeNapille(std::size_t nappi) {
  switch (nappi) {
    case 0:
      return "Tarjoa listasta valitusta gladiaattorista (myös Enter tai tuplanapsautus rivillä).";
    case 1:
      return "Ohittaa tämän tarjousvuoron.";
    case 2:
      return std::string{takaisin};
    default:
      return {};
  }
}

// The mage's buttons share the shop's button numbers for buy, information and exit.
std::string maaginVihjeNapille(std::size_t nappi) {
  switch (nappi) {
    case ostonappi:
      return "Opettaa listasta valitun loitsun lomakkeen gladiaattorille.";
    case tietonappi:
      return "Listasta valitun loitsun tiedot.";
    case kaupan_poistumisnappi:
      return std::string{takaisin};
    default:
      return {};
  }
}

}  // namespace

std::string kaupunginVihje(std::size_t nappi) {
  return nappi < kaupungissa.size() ? std::string{kaupungissa[nappi]} : std::string{};
}

std::string listanVihje(Ruutu ruutu, std::size_t nappi) {
  switch (ruutu) {
    case Ruutu::Kauppa:
      return kaupanVihjeNapille(nappi);
    case Ruutu::Huutokauppa:
      return huutokaupanVihjeNapille(nappi);
    case Ruutu::Maagi:
      return maaginVihjeNapille(nappi);
    case Ruutu::MuutJoukkueet:
      // On the other teams' screen only the exit button has a hint.
      return nappi == kaupan_poistumisnappi ? std::string{takaisin} : std::string{};
    default:
      return {};
  }
}

std::string otsikonSelitys(std::string_view otsikko) {
  // Splits the heading at whitespace, and each matching word adds its explanation on a line of its
  // own in the order of the heading, so a word that appears twice is explained twice.
  std::istringstream sanat{std::string{otsikko}};
  std::string selitys;
  for (std::string sana; sanat >> sana;) {
    for (const auto& [lyhenne, selitetty] : lyhenteet) {
      if (sana != lyhenne) continue;
      if (!selitys.empty()) selitys += '\n';
      selitys += selitetty;
    }
  }
  return selitys;
}

}  // namespace ulvera
