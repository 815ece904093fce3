// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/manageri_varusteet.h"

#include "races/alokas.h"

#include <algorithm>

#include "core/luettelot.h"
#include "core/noppa.h"
#include "economy/varusteet.h"

namespace ulvera {
namespace {

// Divisions 1..4; a damaged record is read as the nearest division.
constexpr Rivirajat divisioonan_rajat[] = {{2, 10}, {2, 8}, {1, 5}, {1, 3}};

}  // namespace

// Division 0 or below reads as division 1 and 5 or above as division 4, so division 3 buys from
// rows 1..5.
Rivirajat rivirajat(int16_t divisioona) {
  const int d = std::clamp(int{divisioona}, 1, 4);
  return divisioonan_rajat[d - 1];
}

// The crossbow wins only when the bow skill is more than 10 below it: bow 40 against crossbow 50
// keeps the bow, and crossbow 51 picks the crossbow.
int16_t toivottuHeittoaselaji(const Gladiaattori& g) {
  return g.kyky[kyky_hyokkays][laji_jousi] < g.kyky[kyky_hyokkays][laji_varsijousi] - 10 ? laji_varsijousi
                                                                                         : laji_jousi;
}

int16_t valitseRivi(const Luettelot& luettelot, Noppa& noppa, const Joukkue& joukkue, int16_t laji,
                    Rivivalinta valinta) {
  const Rivirajat rajat = rivirajat(joukkue.divisioona);
  int16_t valittu = 0;
  for (int16_t rivi = rajat.alin; rivi <= rajat.ylin; ++rivi) {
    const int16_t hinta = esineenHinta(luettelot, laji, rivi);
    // Rows with no price (0 or less) are skipped, as are rows the team cannot pay for.
    if (hinta <= 0 || hinta > joukkue.rahat) continue;
    // The first affordable row is always taken. Halvin never replaces it after that. Kallein
    // replaces it on every later affordable row and so ends on the last one. Satunnainen rolls the
    // die only for later affordable rows, so how many rolls are made depends on the team's money.
    const bool vaihda = valittu == 0 || valinta == Rivivalinta::Kallein ||
                        (valinta == Rivivalinta::Satunnainen && noppa.noppa(2) == 1);
    if (vaihda) valittu = rivi;
  }
  return valittu;
}

}  // namespace ulvera
