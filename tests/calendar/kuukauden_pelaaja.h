// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One whole month played the short way: the human players are kept able to end
// their turns, leave the rest of the auction, take the automatic formation and
// fight their battles by quick rounds.

#include "calendar/muodostelma.h"
#include "battle/vuorot.h"
#include "calendar/kaupunki.h"
#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"

namespace ulvera {

inline void pelaaKuukausiPikakierroksin(Peli& peli, SkriptattuEsitys& esitys) {
  for (int16_t t = 1; t <= joukkueita; ++t) {
    Joukkue& j = peli.maailma.joukkueet[t];
    if (j.tietokone == 0 && j.rahat < 2000) j.rahat = 2000;
  }
  if (peli.vuoro.koodi != Ruutu::Kaupunki) naytaKaupunki(peli);
  esitys.valinnat.push_back(5);    // ALOITA TAISTELUT
  esitys.kyllaEi.push_back(true);  // leave the rest of the auction
  lopetaVuoro(peli);
  for (int i = 0; i < 4 && peli.vuoro.koodi == Ruutu::Muodostelma; ++i) {
    fosaNappi(peli, 3);
    taisteluAlkakoon(peli);
  }
  for (int i = 0; i < 50000 && onTaisteluruutu(peli.vuoro.koodi); ++i) {
    if (okOdottaa(peli)) {
      taisteluOk(peli);
    } else {
      pikakierros(peli);
    }
  }
}

}  // namespace ulvera
