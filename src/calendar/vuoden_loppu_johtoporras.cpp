// SPDX-License-Identifier: GPL-3.0-or-later
// The boards' verdicts on the new season's division.

#include <algorithm>
#include <array>
#include <string>

#include "calendar/talous.h"
#include "peli/otsikkorivi.h"
#include "calendar/vuoden_loppu.h"
#include "core/maailma.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Amounts passed to johtoporrasMuutos on relegation and on promotion.
constexpr int16_t putoamisen_harmi = -15;
constexpr int16_t nousun_ilo = 15;
// A relegated board is never more than lukewarm.
constexpr int16_t putoamisen_katto = 60;

// Indexed by the division.
constexpr std::array<const char*, 5> pysyi = {
    "",
    "",  // division 1 depends on the titles won
    "Johtoporras vääntää sinulle rautalangasta mallin, joka osoittaa selkeästi ettei MESTARUUTTA yksinkertaisesti "
    "VOI voittaa juuttumalla kakkosdivariin.",
    "Johtoportaan mielestä joukkueesi olisi aika nousta pikaisesti pois ALASARJOISTA, kohti JOUKKUEIDEN AATELIA.",
    "Johtoporras painottaa, ettei joukkueen tule tyytyä MUTADIVARISSA RYPEMISEEN vaan hakea rohkeasti nousua 3. "
    "divisioonaan.",
};

// Indexed by the new division; relegation always gives 2..4, so entries 0 and 1 are never used.
constexpr std::array<const char*, 5> putosi = {
    "",
    "",
    "Johtoporras HIKEENTYY koska mahdollisuus MESTARUUDEN voittoon siirtyy parilla vuodella kakkosdivariin "
    "tippumisen myötä.",
    "Johtoporras antaa ymmärtää, että heidän mielestään joukkueen pitäisi lopettaa alasarjoissa rypeminen.",
    "Johtoporras ei usko korviaan kuulleessaan joukkueen tippuneen takaisin POHJASAKKAAN, joka tunnetaan myös "
    "nimellä 4. divisoona.",
};

// Indexed by the new division; promotion always gives 1..3, so entry 4 stays empty.
constexpr std::array<const char*, 5> nousi = {
    "",
    "Johtoporras LOISTAA TYYTYVÄISYTTÄ joukkueen kivuttua neljän parhaan joukkueen joukkoon ja varaa Kauppatorin "
    "valmiiksi MESTARUUSJUHLIA varten.",
    "Johtoporras onnittelee joukkuetta ALASARJOISTA nousun kunniaksi ja TOIVOO joukkueen jatkossakin pysyvän "
    "paremmissa piireissä.",
    "Johtoporras ottaa helpottuneena vastaan tiedon, että joukkue on päässyt pois HÄPEÄLLISESTÄ MUTADIVARISTA.",
    "",
};

// Staying in division 1 is judged by whether the team has won any title yet.
std::string pysyiYkkosessa(const Joukkue& j) {
  return j.mestaruudet == 0 ? "Johtoporras odottaa malttamattomana MESTARUUDEN voittamista."
                            : "Johtoporras toivoo joukkueesi voittavan MESTARUUKSIA jatkossakin.";
}

}  // namespace

// j.divisioona must already hold the new division. A higher number is a lower division, so d above
// the old value means relegation. Relegation applies the change and then caps satisfaction at 60
// whatever the change left. Promotion applies +15 with no cap here. Staying put leaves
// satisfaction untouched.
std::string johtoportaanKommentti(Maailma& maailma, int16_t joukkue, int16_t vanha_divisioona) {
  Joukkue& j = maailma.joukkueet[joukkue];
  if (j.tietokone != 0) return {};
  const int16_t d = j.divisioona;
  const auto i = static_cast<std::size_t>(d);
  if (d == vanha_divisioona) return d == 1 ? pysyiYkkosessa(j) : pysyi[i];
  if (d > vanha_divisioona) {
    johtoporrasMuutos(j, putoamisen_harmi);
    j.tyytyvaisyys = std::min(j.tyytyvaisyys, putoamisen_katto);
    return putosi[i];
  }
  johtoporrasMuutos(j, nousun_ilo);
  return nousi[i];
}

// vanhat is indexed by team number. Each human team's comment is shown for that team before
// johtoporrasTeksti runs for it.
void johtoportaidenKommentit(Peli& peli, const Divisioonat& vanhat) {
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (peli.maailma.joukkueet[t].tietokone != 0) continue;
    const std::string kommentti = johtoportaanKommentti(peli.maailma, t, vanhat[static_cast<std::size_t>(t)]);
    naytaJoukkueenViesti(peli, t, kommentti);
    johtoporrasTeksti(peli, t);
  }
}

}  // namespace ulvera
