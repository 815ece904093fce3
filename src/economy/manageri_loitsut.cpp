// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/manageri_loitsut.h"

#include <algorithm>
#include <array>

#include "peli/peli.h"
#include "core/vakiot.h"
#include "magic/loitsukirja.h"
#include "economy/maagi.h"

namespace ulvera {
namespace {

struct Arvovali {
  int16_t alin;
  int16_t ylin;
};

// Value ranges by type group, divisions 1..4 in order.
using Arvorivi = std::array<Arvovali, 4>;
constexpr Arvorivi vahvat{{{5, 6}, {3, 5}, {2, 3}, {1, 2}}};       // attack, heal, both drains
constexpr Arvorivi suojaavat{{{4, 4}, {3, 4}, {2, 3}, {1, 1}}};    // shield, might, blessing, curse
constexpr Arvorivi hamaavat{{{2, 2}, {1, 2}, {1, 2}, {1, 1}}};     // confusion
constexpr Arvorivi pysayttavat{{{3, 3}, {2, 3}, {2, 3}, {1, 2}}};  // stop
constexpr Arvorivi poistavat{{{2, 2}, {2, 2}, {2, 2}, {2, 2}}};    // dispel

const Arvorivi& arvorivi(int16_t tyyppi) {
  switch (tyyppi) {
    case tyyppi_suojaus:
    case tyyppi_voimakkuus:
    case tyyppi_siunaus:
    case tyyppi_kirous:
      return suojaavat;
    case tyyppi_hamays:
      return hamaavat;
    case tyyppi_pysaytys:
      return pysayttavat;
    case tyyppi_poista_taikuus:
      return poistavat;
    default:
      return vahvat;
  }
}

int16_t paikanTyyppi(const Luettelot& luettelot, const Gladiaattori& g, int16_t paikka) {
  const int16_t loitsu = g.loitsut[static_cast<std::size_t>(paikka)][1];
  return loitsu >= 1 && loitsu <= loitsuja ? luettelot.loitsukirja[static_cast<std::size_t>(loitsu)].tyyppi
                                           : int16_t{0};
}

// A type that none of the spells before slot s has.
int16_t uusiTyyppi(Peli& peli, const Gladiaattori& g, int16_t s) {
  for (;;) {
    const int16_t tyyppi = peli.noppa.noppa(loitsutyyppeja);
    bool kaytossa = false;
    for (int16_t p = 1; p < s; ++p) kaytossa = kaytossa || paikanTyyppi(peli.luettelot, g, p) == tyyppi;
    if (!kaytossa) return tyyppi;
  }
}

// Slot s gets a new spell if the team can pay for it. A type and value the
// catalogue lacks is drawn again before anything is paid, so no money is lost on
// a spell that does not exist and the slots stay without gaps.
bool uusiLoitsu(Peli& peli, int16_t joukkue, int16_t glad, int16_t s) {
  Joukkue& j = peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)];
  Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(glad)];
  int16_t loitsu = 0;
  int16_t arvo = 0;
  while (loitsu == 0) {
    const int16_t tyyppi = uusiTyyppi(peli, g, s);
    arvo = loitsunArvoDivisioonalle(peli.noppa, tyyppi, j.divisioona);
    loitsu = loitsuTyypilla(peli.luettelot, tyyppi, arvo);
  }
  const int32_t hinta = int32_t{arvo} * loitsukerroin;
  if (j.rahat < hinta) return false;
  j.rahat -= hinta;
  auto& paikka = g.loitsut[static_cast<std::size_t>(s)];
  paikka[1] = loitsu;
  paikka[2] = aloitusTaito(peli, joukkue, glad, loitsu);
  return true;
}

}  // namespace

int16_t loitsupaikkoja(int16_t mana, Varustus tapa) {
  if (tapa == Varustus::Tayta) return mana > 17 ? 1 : 0;
  if (mana <= 12) return 1;
  if (mana <= 17) return 2;
  return mana <= 23 ? 3 : 4;
}

int16_t loitsunArvoDivisioonalle(Noppa& noppa, int16_t tyyppi, int16_t divisioona) {
  const int d = std::clamp(int{divisioona}, 1, 4);
  const Arvovali vali = arvorivi(tyyppi)[static_cast<std::size_t>(d - 1)];
  return noppa.arvo_valilta(vali.alin, vali.ylin);
}

void opetaLoitsut(Peli& peli, int16_t joukkue, int16_t glad, Varustus tapa) {
  const Gladiaattori& g =
      peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)].gladiaattorit[static_cast<std::size_t>(glad)];
  const int16_t n = std::min(loitsupaikkoja(g.mana, tapa), maksimiloitsut);
  for (int16_t s = 1; s <= n; ++s) {
    if (g.loitsut[static_cast<std::size_t>(s)][1] != 0) continue;
    if (!uusiLoitsu(peli, joukkue, glad, s)) return;
  }
}

}  // namespace ulvera
