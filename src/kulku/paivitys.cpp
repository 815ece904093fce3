// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/paivitys.h"

#include "battle/hahmotiedot.h"
#include "peli/otsikkorivi.h"
#include "sivut/lomake.h"
#include "peli/peli.h"

namespace ulvera {

// The screen code and the big OK's visibility come straight from Vuoro, so the view never decides
// them itself.
void paivitaNaytto(Peli& peli) {
  Naytto& naytto = peli.naytto;
  naytto.koodi = peli.vuoro.koodi;
  naytto.komennot.isonappi.nakyva = peli.vuoro.ok_odottaa;
  kirjoitaOtsikkorivi(peli);
  kirjoitaLomake(peli);
  // Figure tooltips and bars are refreshed only while the arena panel shows.
  if (naytto.paneeli == Paneeli::Areena) paivitaHahmotiedot(peli);
}

}  // namespace ulvera
