// The end of the auction: every recruit with a bid joins the team that holds it.

#include "core/peli.h"
#include "economy/huutokauppa.h"
#include "economy/huutokauppa_lista.h"
#include "economy/huutokauppa_saannot.h"
#include "economy/huutokauppa_vuorot.h"

namespace ulvera {
namespace {

// The holder's reservation becomes a gladiator in its next slot, so lkm + varatut
// stays within the team's size. A team already full (only a damaged save can
// bring that about) gets its fee back instead.
void liitaJoukkueeseen(Joukkue& joukkue, const Gladiaattori& varvattava) {
  --joukkue.varatut;
  if (joukkue.lkm >= maksimijoukkue) {
    joukkue.rahat += tarjous(varvattava);
    return;
  }
  ++joukkue.lkm;
  joukkue.gladiaattorit[joukkue.lkm] = varvattava;
}

// In pool order, so a team's new gladiators keep the order of the list.
void liitaVarvatyt(Peli& peli) {
  Maailma& m = peli.maailma;
  for (int16_t i = 1; i <= poolin_yla; ++i) {
    const Gladiaattori& r = m.varvattavat[i];
    if (onTarjottu(r)) liitaJoukkueeseen(m.joukkueet[tarjoaja(r)], r);
  }
}

}  // namespace

void lopetaHuutokauppa(Peli& peli) {
  liitaVarvatyt(peli);
  peli.maailma.varvays = 0;
  paivitaTarjousnapit(peli);
  naytaKommentti(peli, huutokaupanVihje(peli.maailma));
  palaaKaupunkiin(peli);
}

}  // namespace ulvera
