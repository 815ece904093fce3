// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/huutokauppa_saannot.h"

#include "peli/otsikkorivi.h"
#include "peli/peli.h"
#include "economy/huutokauppa_lista.h"

namespace ulvera {

// Each division spans four ranks: place 3 of division 2 gives 4*1+3 = 7.
int16_t sijoitus(const Joukkue& joukkue) {
  return static_cast<int16_t>(4 * (joukkue.divisioona - 1) + joukkue.sija);
}

int16_t joukkueSijoituksella(const Maailma& maailma, int16_t haettu) {
  // This is a linear scan, so if two teams share a rank the lower team index wins.
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (sijoitus(maailma.joukkueet[t]) == haettu) return t;
  }
  return 0;
}

bool onTarjottu(const Gladiaattori& varvattava) {
  // The bidder must also be a real team, 1..joukkueita, so a stray bidder index counts as no bid.
  return tarjous(varvattava) != ei_tarjousta && tarjoaja(varvattava) >= 1 &&
         tarjoaja(varvattava) <= joukkueita;
}

int32_t vahimmaistarjous(const Gladiaattori& varvattava) {
  if (!onTarjottu(varvattava)) return int32_t{palkkakerroin} * varvattava.palkka;
  return int32_t{tarjous(varvattava)} + korotus;
}

bool rotuJoukkueessa(const Joukkue& joukkue, int16_t rotu) {
  // The loop is bounded by maksimijoukkue as well, so a count larger than the team size never
  // indexes past the slots.
  for (int16_t g = 1; g <= joukkue.lkm && g <= maksimijoukkue; ++g) {
    if (joukkue.gladiaattorit[g].rotu == rotu) return true;
  }
  return false;
}

bool rotuVarattuna(const Maailma& maailma, int16_t joukkue, int16_t rotu, int16_t paitsi) {
  for (int16_t i = 1; i <= maailma.varvattavia; ++i) {
    const Gladiaattori& r = maailma.varvattavat[i];
    // Skipping paitsi lets the bidder's check ignore the recruit being bid on.
    if (i != paitsi && onTarjottu(r) && tarjoaja(r) == joukkue && r.rotu == rotu) return true;
  }
  return false;
}

bool rotuEstaa(const Maailma& maailma, int16_t joukkue, int16_t varvattava) {
  const int16_t rotu = maailma.varvattavat[varvattava].rotu;
  return rotuJoukkueessa(maailma.joukkueet[joukkue], rotu) || rotuVarattuna(maailma, joukkue, rotu);
}

void asetaTarjous(Peli& peli, int16_t joukkue, int16_t varvattava, int16_t maara) {
  Maailma& m = peli.maailma;
  Gladiaattori& r = m.varvattavat[varvattava];
  Joukkue& tarjoava = m.joukkueet[joukkue];
  // The new bidder is charged before the previous holder is refunded; the fee and reservation move
  // from one team to the other.
  ++tarjoava.varatut;
  tarjoava.rahat -= maara;
  if (onTarjottu(r)) {
    Joukkue& edellinen = m.joukkueet[tarjoaja(r)];
    edellinen.rahat += tarjous(r);
    --edellinen.varatut;
  }
  if (tarjoava.tietokone == 0) naytaOtsikossa(peli, joukkue);
  // The bid and bidder are written only after the refund, which reads the old values.
  tarjous(r) = maara;
  tarjoaja(r) = joukkue;
}

}  // namespace ulvera
