// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/potkut.h"

#include <string>

#include "calendar/kaupunki.h"
#include "core/kaikkien_aikojen.h"
#include "core/teksti.h"
#include "economy/varusteet.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// The formation names slots, so it must follow the gladiators down.
void siirraMuodostelma(Joukkue& j, int16_t paikka) {
  // Index 0 of the formation is not used. A position naming the removed slot is emptied to 0, and
  // positions naming higher slots move down one: removing slot 3 turns {3, 5, 2} into {0, 4, 2}.
  for (std::size_t p = 1; p < j.muodostelma.size(); ++p) {
    int16_t& g = j.muodostelma[p];
    if (g == paikka) {
      g = 0;
    } else if (g > paikka) {
      --g;
    }
  }
}

// These are the screens that fall back to the town view once the team has no gladiators left.
bool kauppaTaiKoulu(Ruutu koodi) { return koodi == Ruutu::Kauppa || koodi == Ruutu::Koulu || koodi == Ruutu::Maagi; }

std::string hyvastit(const Gladiaattori& g, int32_t arvo) {
  const std::string nimi = g.nimi.trimmattu();
  const bool sankari = g.sankari > 0;
  return "Hyvästelet entisen gladiaattorisi nimeltä " + nimi + "." + "\n" +
         (sankari ? "Sankarillisin mielin " : "Haikein mielin ") + nimi + " myy kaikki varusteensa (saat niistä" +
         muunna(arvo) +
         (sankari ? " kr) ja astelee kohti LEGENDAARISTA KOHTALOAAN..." : " kr) ja kävelee auringonlaskuun...");
}

}  // namespace

int32_t varusteidenArvo(const Luettelot& luettelot, const Gladiaattori& g) {
  return myyntiarvo(luettelot, g.lahiase_laji, g.lahiase) + myyntiarvo(luettelot, g.heittoase_laji, g.heittoase) +
         myyntiarvo(luettelot, laji_panssari, g.panssari);
}

void poistaGladiaattori(Peli& peli, int16_t joukkue, int16_t paikka) {
  Maailma& m = peli.maailma;
  // The all-time entry is frozen first, while paikka still names the leaving gladiator.
  jaadytaKaataja(m, joukkue, paikka);
  Joukkue& j = m.joukkueet[joukkue];
  // Requires 1 <= paikka <= lkm; annaPotkut checks this before calling. Each later slot takes the
  // next one's record, and the record left over at the old last slot is reset.
  for (int16_t s = paikka; s < j.lkm; ++s) j.gladiaattorit[s] = j.gladiaattorit[s + 1];
  j.gladiaattorit[j.lkm] = Gladiaattori{};
  --j.lkm;
  siirraMuodostelma(j, paikka);
  // The current slot may be gone or hold somebody else now.
  if (m.nykyjoukkue == joukkue) m.nykyglad = 1;
  // Only a visible sheet of this same team is redrawn.
  if (peli.naytto.lomake_nakyva && peli.naytto.lomake_joukkue == joukkue) naytaLomake(peli, joukkue, 1);
}

void annaPotkut(Peli& peli) {
  Maailma& m = peli.maailma;
  const int16_t joukkue = m.nykyjoukkue;
  const int16_t paikka = m.nykyglad;
  Joukkue& j = m.joukkueet[joukkue];
  // A current slot outside the roster does nothing.
  if (paikka < 1 || paikka > j.lkm) return;
  // Dismissing the last gladiator needs one extra confirmation before the ordinary one.
  if (j.lkm == 1 &&
      !peli.esitys.kysy("Haluatko todella erottaa viimeisen gladiaattorisi, sillä joukkueessa täytyy olla vähintään "
                        "yksi gladiaattori taistelujen alkaessa?")) {
    return;
  }
  // g refers into the slot array, so its value and the farewell text must be taken before
  // poistaGladiaattori moves the slots. After the move the reference names another gladiator or an
  // empty record.
  const Gladiaattori& g = j.gladiaattorit[paikka];
  const std::string nimi = g.nimi.trimmattu();
  if (!peli.esitys.kysy("Haluatko varmasti erottaa gladiaattorin nimeltä " + nimi + "?")) {
    naytaKommentti(peli, nimi + " huokaa helpotuksesta.");
    return;
  }
  const int32_t arvo = varusteidenArvo(peli.luettelot, g);
  naytaKommentti(peli, hyvastit(g, arvo));
  // The money is credited and the header refreshed before the removal.
  j.rahat += arvo;
  naytaOtsikossa(peli);
  poistaGladiaattori(peli, joukkue, paikka);
  // Only an emptied team has its gladiator menu disabled and, on a shop, school or mage screen,
  // goes back to the town view.
  if (j.lkm > 0) return;
  peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori) = false;
  if (kauppaTaiKoulu(peli.vuoro.koodi)) naytaKaupunki(peli);
}

}  // namespace ulvera
