// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/cup_polku.h"

#include "calendar/cup.h"
#include "core/maailma.h"

namespace ulvera {

// Rounds 1..4 of every team, team 0 included, are zeroed first, so a team knocked out early keeps
// zeros for the rounds it never reached. Each held bracket place then writes its match into
// cup[k][1] and its side into cup[k][2]. Example: team 5 on side 2 of match 3 in round 2 gets
// cup[2][1] = 3 and cup[2][2] = 2.
void tallennaCuppolku(Maailma& maailma) {
  for (Joukkue& joukkue : maailma.joukkueet) {
    for (int16_t k = 1; k <= cupkierroksia; ++k) joukkue.cup[k][1] = joukkue.cup[k][2] = 0;
  }
  for (int16_t k = 1; k <= cupkierroksia; ++k) {
    for (int16_t ottelu = 1; ottelu <= cupotteluja(k); ++ottelu) {
      for (int16_t puoli = 1; puoli <= 2; ++puoli) {
        const int16_t t = maailma.cupkaavio[puoli][ottelu][k];
        if (t < 1) continue;
        auto& paikka = maailma.joukkueet[t].cup[k];
        paikka[1] = ottelu;
        paikka[2] = puoli;
      }
    }
  }
}

// The inverse of tallennaCuppolku. An entry with match 0, a match beyond cupotteluja(k) or a side
// other than 1 or 2 is skipped, so bad save data leaves that place empty instead of writing
// outside the bracket.
void palautaCupkaavio(Maailma& maailma) {
  tyhjennaCup(maailma);
  for (int16_t t = 1; t <= joukkueita; ++t) {
    for (int16_t k = 1; k <= cupkierroksia; ++k) {
      const auto& paikka = maailma.joukkueet[t].cup[k];
      if (paikka[1] > 0 && paikka[1] <= cupotteluja(k) && paikka[2] >= 1 && paikka[2] <= 2) {
        maailma.cupkaavio[paikka[2]][paikka[1]][k] = t;
      }
    }
  }
}

}  // namespace ulvera
