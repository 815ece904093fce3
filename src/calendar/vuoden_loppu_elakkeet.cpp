// SPDX-License-Identifier: GPL-3.0-or-later
// Ageing at the year end: new salaries for the new age, and the retirements.

#include <string>

#include "peli/otsikkorivi.h"
#include "calendar/vuoden_loppu.h"
#include "peli/peli.h"
#include "core/teksti.h"
#include "economy/potkut.h"
#include "races/alokas.h"

namespace ulvera {
namespace {

// The league announces retirements six at a time.
constexpr int viestin_elakkeet = 6;

// Pending league announcements; maara counts every announcement added so far, so the text is shown
// and cleared at each sixth.
struct Elakeviesti {
  std::string teksti;
  int maara = 0;
};

// A hero (sankari above 0) gets a wording of his own without the age; the race name comes from the
// catalogue entry at g.rotu.
std::string elakeilmoitus(const Peli& peli, const Joukkue& j, const Gladiaattori& g) {
  const std::string kuka = peli.luettelot.rodut[static_cast<std::size_t>(g.rotu)].nimi.trimmattu() + " nimeltä " +
                           g.nimi.trimmattu() + " joukkueesta " + j.nimi.trimmattu();
  if (g.sankari > 0) return "Legendaarinen sankari, " + kuka + " on palvellut vuotensa gladiaattorina.";
  return kuka + " on saavuttanut Gladiaattorien Liiton määräämän" + muunna(elakeika) + " vuoden eläkeiän.";
}

std::string jaahyvaiset(const Gladiaattori& g, int32_t arvo) {
  const std::string nimi = g.nimi.trimmattu();
  if (g.sankari > 0) {
    return "Sankarillisten ajatusten vallassa " + nimi + " myy kaikki varusteensa (saat niistä" + muunna(arvo) +
           " kultarahaa) ja kävelee kohti uusia, LEGENDAARISIA seikkailuja...";
  }
  return "Haikein mielin " + nimi + " myy kaikki varusteensa (saat niistä" + muunna(arvo) +
         " kultarahaa) ja kävelee kohti uusia, uljaita seikkailuja...";
}

// Announcements are joined with a blank line between them. With eight retirements the first six
// are shown together at the sixth, and the last two wait for the final flush in ikaannyJaElakoidy.
void lisaaIlmoitus(Peli& peli, Elakeviesti& viesti, const std::string& ilmoitus) {
  if (!viesti.teksti.empty()) viesti.teksti += "\n\n";
  viesti.teksti += ilmoitus;
  if (++viesti.maara % viestin_elakkeet != 0) return;
  peli.esitys.naytaViesti(viesti.teksti);
  viesti.teksti.clear();
}

// Everything read from g comes before poistaGladiaattori, since g refers to the slot being
// emptied. The equipment money goes to the team even for computer teams. Only human teams add
// farewells, and kommentit keeps growing across all teams.
void elakoidy(Peli& peli, int16_t joukkue, int16_t paikka, Elakeviesti& viesti, std::string& kommentit) {
  Joukkue& j = peli.maailma.joukkueet[joukkue];
  const Gladiaattori& g = j.gladiaattorit[paikka];
  lisaaIlmoitus(peli, viesti, elakeilmoitus(peli, j, g));
  const int32_t arvo = varusteidenArvo(peli.luettelot, g);
  j.rahat += arvo;
  if (j.tietokone == 0) {
    kommentit += jaahyvaiset(g, arvo) + "\n\n";
    naytaKommentti(peli, kommentit);
    naytaOtsikossa(peli);
  }
  poistaGladiaattori(peli, joukkue, paikka);
}

}  // namespace

void ikaannyJaElakoidy(Peli& peli) {
  Elakeviesti viesti;
  std::string kommentit;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    Joukkue& j = peli.maailma.joukkueet[t];
    int16_t s = 1;
    while (s <= j.lkm) {
      Gladiaattori& g = j.gladiaattorit[s];
      // The age goes up first, so the salary is the one for the new age; even a leaver gets it
      // before he goes.
      ++g.ika;
      g.palkka = laskePalkka(g);
      // Only an age strictly above elakeika retires; at exactly elakeika the gladiator stays
      // another year.
      if (g.ika > elakeika) {
        elakoidy(peli, t, s, viesti, kommentit);  // the next one has moved into this slot
      } else {
        ++s;
      }
    }
  }
  // Shows the announcements left over after the last full batch of six.
  if (!viesti.teksti.empty()) peli.esitys.naytaViesti(viesti.teksti);
}

}  // namespace ulvera
