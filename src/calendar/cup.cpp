#include "calendar/cup.h"

#include <span>

#include "core/peli.h"

namespace ulvera {
namespace {

std::string nimi(const Maailma& maailma, int16_t joukkue) {
  return maailma.joukkueet[joukkue].nimi.taytetty();
}

void kirjoitaKierros(const Maailma& maailma, int16_t kierros, std::span<std::string> nimet) {
  for (int16_t m = 1; m <= cupotteluja(kierros); ++m) {
    for (int16_t s = 1; s <= 2; ++s) nimet[2 * m + s - 3] = nimi(maailma, maailma.cupkaavio[s][m][kierros]);
  }
}

int16_t cupmestari(const Maailma& maailma) {
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (maailma.joukkueet[t].cupmestari == 1) return t;
  }
  return 0;
}

}  // namespace

void tyhjennaCup(Maailma& maailma) { maailma.cupkaavio = {}; }

void arvoCup(Peli& peli) {
  Maailma& m = peli.maailma;
  for (int16_t t = 1; t <= joukkueita; ++t) m.merkit[t] = 0;
  tyhjennaCup(m);
  for (int16_t ottelu = 1; ottelu <= cupotteluja(1); ++ottelu) {
    for (int16_t puoli = 1; puoli <= 2; ++puoli) {
      int16_t t = 0;
      do {
        t = peli.noppa.noppa(joukkueita);
      } while (m.merkit[t] != 0);
      m.cupkaavio[puoli][ottelu][1] = t;
      m.merkit[t] = 1;
    }
  }
}

Cupnimet paivitaCupnimet(const Maailma& maailma) {
  Cupnimet nimet;
  kirjoitaKierros(maailma, 1, nimet.cupnimi1);
  kirjoitaKierros(maailma, 2, nimet.cupnimi2);
  kirjoitaKierros(maailma, 3, nimet.cupnimi3);
  kirjoitaKierros(maailma, 4, nimet.cupnimi4);
  nimet.cupnimi5 = nimi(maailma, cupmestari(maailma));
  return nimet;
}

}  // namespace ulvera
