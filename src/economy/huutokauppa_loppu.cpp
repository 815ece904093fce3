// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the auction: every recruit with a bid joins the team that holds it.

#include "peli/peli.h"
#include "economy/huutokauppa.h"
#include "economy/huutokauppa_lista.h"
#include "economy/huutokauppa_saannot.h"
#include "economy/huutokauppa_vuorot.h"
#include "economy/manageri.h"

namespace ulvera {
namespace {

// The holder's reservation becomes a gladiator in its next slot, so lkm + varatut
// stays within the team's size. A team already full (only a damaged save can
// bring that about) gets its fee back instead.
bool liitaJoukkueeseen(Joukkue& joukkue, const Gladiaattori& varvattava) {
  --joukkue.varatut;
  if (joukkue.lkm >= maksimijoukkue) {
    joukkue.rahat += tarjous(varvattava);
    return false;
  }
  ++joukkue.lkm;
  joukkue.gladiaattorit[joukkue.lkm] = varvattava;
  return true;
}

// In pool order, so a team's new gladiators keep the order of the list.
void liitaVarvatyt(Peli& peli) {
  Maailma& m = peli.maailma;
  for (int16_t i = 1; i <= poolin_yla; ++i) {
    const Gladiaattori& r = m.varvattavat[i];
    if (!onTarjottu(r)) continue;
    const int16_t t = tarjoaja(r);
    Joukkue& j = m.joukkueet[t];
    // A computer team outfits its recruit at once, before the next one joins.
    if (liitaJoukkueeseen(j, r) && j.tietokone != 0) varustaGladiaattori(peli, t, j.lkm, Varustus::Tayta);
  }
}

}  // namespace

void lopetaHuutokauppa(Peli& peli) {
  liitaVarvatyt(peli);
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (peli.maailma.joukkueet[t].tietokone != 0) huutokaupanJalkeen(peli, t);
  }
  peli.maailma.varvays = 0;
  // The inn stays open, its bid buttons shut, so the last bidder sees the end.
  paivitaVarvattavat(peli);
  paivitaTarjousnapit(peli);
  naytaKommentti(peli, huutokaupanVihje(peli.maailma));
}

}  // namespace ulvera
