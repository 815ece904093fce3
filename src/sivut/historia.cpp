// SPDX-License-Identifier: GPL-3.0-or-later
#include "sivut/historia.h"

#include "peli/peli.h"
#include "ui/historianakyma.h"
#include "ui/joukkuevarit.h"

namespace ulvera {

namespace {

// During a match the current team may be the computer's side.
int16_t avattavaJoukkue(const Maailma& m) {
  // The current team is used only when it is a valid team number and played by a human.
  const int16_t t = m.nykyjoukkue;
  if (t >= 1 && t <= joukkueita && m.joukkue(t).tietokone == 0) return t;
  // Otherwise the first team ensimmainenJoukkue returns; when that is 0, team 1 is opened.
  const int16_t ihminen = ensimmainenJoukkue(m, 0);
  return ihminen != 0 ? ihminen : int16_t{1};
}

}  // namespace

Historianakyma historianakyma(const Peli& peli) {
  const Maailma& m = peli.maailma;
  Historianakyma nakyma;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Joukkue& j = m.joukkue(t);
    // Each of teams 1..joukkueita gets its trimmed name, its colour and whether a human plays it.
    nakyma.joukkueet[static_cast<std::size_t>(t)] = {j.nimi.trimmattu(), joukkueenVari(m, t),
                                                     j.tietokone == 0};
  }
  nakyma.valittu = avattavaJoukkue(m);
  nakyma.historia = peli.historia;
  return nakyma;
}

void naytaHistoria(Peli& peli) {
  // With no game running there is no history window to open.
  if (!peli.maailma.kaynnissa) return;
  peli.esitys.naytaHistoria(historianakyma(peli));
}

}  // namespace ulvera
