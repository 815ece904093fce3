// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sarja.h"

#include "core/maailma.h"

namespace ulvera {
namespace {

// Each half of the season has three rounds of two matches per division. The second half reuses the
// same pairs of places, so rounds 4..6 replay rounds 1..3.
constexpr int16_t kierroksia_puoliskossa = 3;
constexpr int16_t otteluita_kierroksessa = 2;

// Only a division 1..divisioonia and a place 1..sijoja get an entry in sarjapaikat; a team outside
// that range is left out.
bool onPaikka(int16_t divisioona, int16_t sija) {
  return divisioona >= 1 && divisioona <= divisioonia && sija >= 1 && sija <= sijoja;
}

}  // namespace

void rakennaSarjapaikat(Maailma& maailma) {
  // Cleared first so that a place no team holds reads 0 rather than a team that has since moved.
  maailma.sarjapaikat = {};
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Joukkue& j = maailma.joukkueet[t];
    if (onPaikka(j.divisioona, j.sija)) maailma.sarjapaikat[j.sija][j.divisioona] = t;
  }
}

void rakennaOtteluohjelma(Maailma& maailma) {
  for (int puolisko = 0; puolisko <= 1; ++puolisko) {
    for (int d = 1; d <= divisioonia; ++d) {
      for (int r = 1; r <= kierroksia_puoliskossa; ++r) {
        for (int m = 1; m <= otteluita_kierroksessa; ++m) {
          for (int s = 1; s <= 2; ++s) {
            // For example, puolisko 1 and r 2 write round 5 from the pairs of round 2, so both
            // sides stay as they were in round 2.
            maailma.otteluohjelma[s][m][r + kierroksia_puoliskossa * puolisko][d] =
                maailma.sarjapaikat[parit[s][m][r]][d];
          }
        }
      }
    }
  }
}

int16_t sarjakierros(int16_t kuukausi) {
  int16_t kierros = 0;
  // Counts the league months up to and including kuukausi, capped at 12. A month before the first
  // league month gives 0.
  for (int16_t k = 1; k <= kuukausi && k <= 12; ++k) {
    if (kuukausityyppi[k] == kuukausi_sarja) ++kierros;
  }
  return kierros;
}

int16_t sarjavastustaja(const Maailma& maailma, int16_t joukkue, int16_t kuukausi) {
  const int16_t kierros = sarjakierros(kuukausi);
  const int16_t divisioona = maailma.joukkueet[joukkue].divisioona;
  // Round 0 (no league month yet) or a division outside 1..4 means there is no opponent.
  if (kierros < 1 || divisioona < 1 || divisioona > 4) return 0;
  for (int ottelu = 1; ottelu <= 2; ++ottelu) {
    for (int puoli = 1; puoli <= 2; ++puoli) {
      if (maailma.otteluohjelma[puoli][ottelu][kierros][divisioona] == joukkue) {
        // 3 - puoli is the other side: side 1 gives 2 and side 2 gives 1.
        return maailma.otteluohjelma[3 - puoli][ottelu][kierros][divisioona];
      }
    }
  }
  return 0;
}

}  // namespace ulvera
