// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A computer team of six random recruits with random weapons, bows, crossbows and
// armour, all picked and in formation places 1..6: the whole-battle tests and the
// benchmarks fight with it.

#include <cstddef>
#include <cstdint>

#include "battle/areena.h"
#include "peli/peli.h"
#include "economy/varusteet.h"
#include "races/uusi_gladiaattori.h"

namespace ulvera {

// Team 1 is "Vasemmat", any other "Oikeat"; division 4. The rolls come from the game's dice.
inline void arvoSatunnainenJoukkue(Peli& peli, int16_t t) {
  Joukkue& j = peli.maailma.joukkueet[static_cast<std::size_t>(t)];
  j.tietokone = 1;
  j.divisioona = 4;
  j.nimi.aseta(t == 1 ? "Vasemmat" : "Oikeat");
  j.lkm = 6;
  for (int16_t g = 1; g <= 6; ++g) {
    uusiGladiaattori(peli, t, g);
    Gladiaattori& gl = j.gladiaattorit[static_cast<std::size_t>(g)];
    gl.lahiase_laji = static_cast<int16_t>(peli.noppa.noppa(5) - 1);
    gl.lahiase = gl.lahiase_laji == 0 ? int16_t{1} : peli.noppa.noppa(10);
    gl.heittoase_laji = peli.noppa.noppa(2) == 1 ? laji_jousi : laji_varsijousi;
    gl.heittoase = static_cast<int16_t>(peli.noppa.noppa(11) - 1);
    gl.panssari = static_cast<int16_t>(peli.noppa.noppa(11) - 1);
    gl.valittu = 1;
    j.muodostelma[static_cast<std::size_t>(g)] = g;
  }
}

// Team 1 ("Vasemmat", side 1) against team 2 ("Oikeat"), both the computer's, in a
// running game of February 900; the battle waits for its first OK.
inline void aloitaSatunnainenTaistelu(Peli& peli) {
  Maailma& m = peli.maailma;
  m.kaynnissa = true;
  m.kuukausi = 2;
  m.vuosi = 900;
  arvoSatunnainenJoukkue(peli, 1);
  arvoSatunnainenJoukkue(peli, 2);
  aloitaTaistelu(peli, 1, 2);
}

}  // namespace ulvera
