// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/joukkuevarit.h"

#include "core/maailma.h"

namespace ulvera {

int pelaajanumero(const Maailma& maailma, int16_t joukkue) {
  // A team number outside 1..joukkueita or a computer team gets 0.
  if (joukkue < 1 || joukkue > joukkueita || maailma.joukkueet[static_cast<std::size_t>(joukkue)].tietokone != 0) {
    return 0;
  }
  int numero = 0;
  // Counts the human teams from team 1 up to this one: with teams 2 and 5 human, team 5 is player
  // 2.
  for (int16_t t = 1; t <= joukkue; ++t) {
    if (maailma.joukkueet[static_cast<std::size_t>(t)].tietokone == 0) ++numero;
  }
  return numero;
}

Vari joukkueenVari(const Maailma& maailma, int16_t joukkue) {
  const int numero = pelaajanumero(maailma, joukkue);
  // A computer team, or a fifth or later human player, wears the computer's colour.
  if (numero < 1 || numero > static_cast<int>(pelaajien_varit.size())) return tietokoneen_vari;
  return pelaajien_varit[static_cast<std::size_t>(numero - 1)];
}

}  // namespace ulvera
