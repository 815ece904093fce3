// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/huutokauppa_tietokone.h"

#include <algorithm>

#include "peli/otsikkorivi.h"
#include "peli/peli.h"
#include "economy/huutokauppa_saannot.h"
#include "economy/taistelijatyypit.h"

namespace ulvera {
namespace {

constexpr int32_t budjettipohja = 1785;
constexpr int32_t budjetti_divisioonalta = 357;
constexpr int32_t sankarin_lisatarjous = 10;  // a hero is worth outbidding the next bid by a little
constexpr int32_t sankarin_lisapisteet = 1000;

// A recruit whose bid is still near his demand scores his salary; the further the
// bid has risen above it, the lower the score.
int32_t pisteet(const Gladiaattori& r) {
  const int32_t vaatimus = int32_t{palkkakerroin} * r.palkka;
  const int32_t perus =
      onTarjottu(r) && tarjous(r) > vaatimus ? vaatimus / (tarjous(r) - vaatimus) : r.palkka;
  return perus + (r.sankari != 0 ? sankarin_lisapisteet : 0);
}

bool kelpaa(const Maailma& m, int16_t t, int16_t i, int32_t budjetti, int16_t tarve) {
  const Gladiaattori& r = m.varvattavat[i];
  if (onTarjottu(r) && tarjous(r) > budjetti) return false;
  if (rotuEstaa(m, t, i) || tietokoneenMaara(r) > suurin_tarjous) return false;
  return r.sankari != 0 || taistelijatyyppi(r) == tarve;
}

}  // namespace

int32_t tietokoneenMaara(const Gladiaattori& r) {
  return vahimmaistarjous(r) + (r.sankari != 0 ? sankarin_lisatarjous : 0);
}

int32_t tarjousbudjetti(const Joukkue& joukkue) {
  return budjettipohja - budjetti_divisioonalta * joukkue.divisioona;
}

int16_t tietokoneenValinta(const Maailma& m, int16_t t) {
  const Joukkue& j = m.joukkueet[t];
  if (j.lkm + j.varatut >= maksimijoukkue || j.rahat <= 0) return 0;
  const int32_t budjetti = std::min(tarjousbudjetti(j), j.rahat);
  const int16_t tarve = tarvittavaTyyppi(j);
  int16_t valittu = 0;
  int32_t parhaat = 0;
  for (int16_t i = 1; i <= m.varvattavia; ++i) {
    if (!kelpaa(m, t, i, budjetti, tarve)) continue;
    const int32_t p = pisteet(m.varvattavat[i]);
    if (valittu == 0 || p > parhaat) {
      valittu = i;
      parhaat = p;
    }
  }
  return valittu;
}

void tietokoneenTarjous(Peli& peli, int16_t t) {
  const int16_t i = tietokoneenValinta(peli.maailma, t);
  if (i == 0) return;
  asetaTarjous(peli, t, i, static_cast<int16_t>(tietokoneenMaara(peli.maailma.varvattavat[i])));
  // The bid may have returned a human team's money.
  naytaOtsikossa(peli, peli.maailma.nykyjoukkue);
}

}  // namespace ulvera
