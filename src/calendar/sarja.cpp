#include "calendar/sarja.h"

#include "core/maailma.h"

namespace ulvera {
namespace {

constexpr int16_t divisioonia = 4;
constexpr int16_t sijoja = 4;
constexpr int16_t kierroksia_puoliskossa = 3;
constexpr int16_t otteluita_kierroksessa = 2;

bool onPaikka(int16_t divisioona, int16_t sija) {
  return divisioona >= 1 && divisioona <= divisioonia && sija >= 1 && sija <= sijoja;
}

}  // namespace

void rakennaSarjapaikat(Maailma& maailma) {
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
            maailma.otteluohjelma[s][m][r + kierroksia_puoliskossa * puolisko][d] =
                maailma.sarjapaikat[parit[s][m][r]][d];
          }
        }
      }
    }
  }
}

}  // namespace ulvera
