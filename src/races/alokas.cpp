// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/alokas.h"

#include <algorithm>
#include <limits>

#include "core/laskenta.h"
#include "core/luettelot.h"
#include "core/vakiot.h"

namespace ulvera {
namespace {

int taistelupari(const Gladiaattori& g, int laji) {
  // One weapon class's attack plus its parry, both from kyky.
  return g.kyky[kyky_hyokkays][laji] + g.kyky[kyky_torjunta][laji];
}

int parasLoitsutaito(const Gladiaattori& g) {
  int paras = 0;
  // Spell slots 1..maksimiloitsut; a slot counts when its [1] is nonzero, and its [2] is the
  // skill, so a gladiator with no spell gets 0.
  for (int i = 1; i <= maksimiloitsut; ++i) {
    if (g.loitsut[i][1] != 0) paras = std::max<int>(paras, g.loitsut[i][2]);
  }
  return paras;
}

int16_t kuudentoistaBitin(int32_t arvo) {
  // Clamps to the int16 range before narrowing: 40000 becomes 32767 rather than wrapping.
  return static_cast<int16_t>(
      rajaa<int32_t>(arvo, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace

int16_t parasLahiaselaji(const Gladiaattori& g) {
  int16_t paras = laji_nyrkki;
  for (int16_t laji = laji_keihas; laji <= laji_nuija; ++laji) {
    const int summa = taistelupari(g, laji);
    // The first class with a positive sum replaces the fist, and a later class replaces it only
    // with a strictly larger sum: spear 10 and sword 10 keep the spear.
    if (summa > 0 && (paras == laji_nyrkki || summa > taistelupari(g, paras))) paras = laji;
  }
  return paras;
}

void annaAlokkaanVarusteet(Gladiaattori& g) {
  g.lahiase_laji = 0;
  g.lahiase = 1;
  g.heittoase_laji = laji_jousi;
  g.heittoase = 0;
  g.ammukset = taysi_ammusmaara;
  g.panssari = 0;
}

int16_t kovuus(const Gladiaattori& g) {
  const int ominaisuudet = g.voima + g.nopeus + g.mana + g.kesto;
  const int heitto = std::max(g.kyky[kyky_hyokkays][laji_jousi], g.kyky[kyky_hyokkays][laji_varsijousi]);
  const int lahitaistelu = taistelupari(g, parasLahiaselaji(g));
  // Example: attributes summing to 40 give 120, plus a melee pair of 30, a best spell of 10 and a
  // missile attack of 15, for 175.
  return kuudentoistaBitin(lahitaistelu + parasLoitsutaito(g) + 3 * ominaisuudet + heitto);
}

int16_t kovuusVarusteineen(const Luettelot& luettelot, const Gladiaattori& g) {
  // An empty missile slot or no armour counts with the price of its row 0.
  const int hinnat = luettelot.aseet[g.lahiase][g.lahiase_laji].hinta +
                     luettelot.aseet[g.heittoase][g.heittoase_laji].hinta + luettelot.panssarit[g.panssari].hinta;
  // Integer division: a price total of 95 adds 9.
  return kuudentoistaBitin(kovuus(g) + hinnat / 10);
}

int16_t laskePalkka(const Gladiaattori& g) {
  // Ages below 11 come only from altered saves; they must not divide by zero.
  const double jakaja = std::max(g.ika - 10, 1);
  const double osuus = kovuus(g) / jakaja;
  // Example: kovuus 100 at age 30 gives 100/20 = 5, then 25/10 = 2.5, which alaspain turns into 2;
  // at age 20 it is 10, giving 10.
  return kuudentoistaBitin(alaspain(osuus * osuus / 10.0));
}

}  // namespace ulvera
