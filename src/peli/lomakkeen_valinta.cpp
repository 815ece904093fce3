// SPDX-License-Identifier: GPL-3.0-or-later
#include "peli/lomakkeen_valinta.h"

#include <algorithm>

#include "peli/otsikkorivi.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// A slot past the team's last: during a battle the last picked gladiator, else the first.
int16_t naytettavaPaikka(const Peli& peli, int16_t t, int16_t g) {
  // The team is read before the t == 0 test; team 0 still has an entry in joukkueet.
  const Joukkue& joukkue = peli.maailma.joukkueet[t];
  // Team 0 keeps whatever slot was given, as does an in-range slot of any team.
  if (t == 0 || (g >= 1 && g <= lomakkeenPaikkoja(joukkue))) return g;
  int16_t paikka = 1;
  // On a battle screen the last slot with valittu == 1 wins. With none picked, and off battle
  // screens, slot 1 is used.
  if (onTaisteluruutu(peli.vuoro.koodi)) {
    for (int16_t s = 1; s <= lomakkeenPaikkoja(joukkue); ++s) {
      if (joukkue.gladiaattorit[s].valittu == 1) paikka = s;
    }
  }
  return paikka;
}

}  // namespace

// The team's count is capped at maksimijoukkue, so a larger lkm never lets the form index past the
// last slot.
int16_t lomakkeenPaikkoja(const Joukkue& joukkue) { return std::min(joukkue.lkm, maksimijoukkue); }

void naytaLomake(Peli& peli, int16_t t, int16_t g) {
  const Maailma& maailma = peli.maailma;
  const Joukkue& joukkue = maailma.joukkue(t);
  // A team with no gladiators hides the form and leaves the stored team and slot as they were.
  // Team 0 always shows.
  peli.naytto.lomake_nakyva = t == 0 || joukkue.lkm > 0;
  if (!peli.naytto.lomake_nakyva) return;
  peli.naytto.lomake_joukkue = t;
  peli.naytto.lomake_glad = naytettavaPaikka(peli, t, g);
  // The title line is updated only for the current team when a human plays it.
  if (t != 0 && t == maailma.nykyjoukkue && joukkue.tietokone == 0) naytaOtsikossa(peli, t);
}

const Gladiaattori& lomakkeenGladiaattori(const Peli& peli) {
  return peli.maailma.gladiaattori(peli.naytto.lomake_joukkue, peli.naytto.lomake_glad);
}

// Refreshes only while the form shows exactly this gladiator. naytaLomake then runs the slot
// choice again.
void paivitaLomakeJosNayttaa(Peli& peli, int16_t joukkue, int16_t glad) {
  if (peli.naytto.lomake_nakyva && peli.naytto.lomake_joukkue == joukkue && peli.naytto.lomake_glad == glad) {
    naytaLomake(peli, joukkue, glad);
  }
}

// Keeps the shown slot, which naytaLomake moves if the team has shrunk below it.
void paivitaLomakeJosJoukkue(Peli& peli, int16_t joukkue) {
  if (peli.naytto.lomake_nakyva && peli.naytto.lomake_joukkue == joukkue) {
    naytaLomake(peli, joukkue, peli.naytto.lomake_glad);
  }
}

}  // namespace ulvera
