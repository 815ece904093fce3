// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/varusteet_hinnat.h"

#include "core/laskenta.h"

namespace ulvera {
namespace {

// Class factors in ten-thousandths. floor(x * f) works in fixed point with four
// decimals, so 18 x 0.85 is exactly 15.3 and no binary slip can cost a krona.
constexpr std::array<int64_t, aselajeja> luokkakerroin_e4 = {0, 8500, 9000, 9500, 10000, 10000, 6000};
constexpr int64_t kerroin_yksi_e4 = 10000;
constexpr double tarjouskerroin = 0.9;

int64_t keskiheitto(const Ase& ase) {
  const int64_t noppia = ase.vahinkonoppa[1];
  const int64_t sivuja = ase.vahinkonoppa[2];
  return (sivuja + 1) * noppia / 2;
}

// floor(x x f) for a non-negative x.
int64_t luokallaKerrottu(int64_t x, int16_t laji) {
  return x * luokkakerroin_e4[laji] / kerroin_yksi_e4;
}

// floor(y^2 / 9 x 1.6), exact: 1.6 / 9 = 16 / 90.
int16_t lahiaseenHinta(const Ase& ase, int16_t laji) {
  const int64_t x = 6 * ase.vahinkonoppa[3] + 6 * keskiheitto(ase) + ase.hb + ase.pb;
  const int64_t y = luokallaKerrottu(x, laji);
  return static_cast<int16_t>(y * y * 16 / 90);
}

// floor(1.3 x y^2 / 10 x 2.3) left to right in double, as the price list was made:
// for y = 100 the product lands just below 2990 and the price is 2989.
int16_t heittoaseenHinta(const Ase& ase, int16_t laji) {
  const int64_t x = 8 * ase.vahinkonoppa[3] + 8 * keskiheitto(ase);
  const int64_t y = luokallaKerrottu(x, laji);
  const double tulo = 1.3 * static_cast<double>(y * y) / 10.0 * 2.3;
  return static_cast<int16_t>(alaspain(tulo));
}

// floor(1.6 x (PP^2 x 10) x 2) = 32 x PP^2.
int16_t panssarinHinta(int16_t pp) { return static_cast<int16_t>(16 * (pp * pp * 10) * 2 / 10); }

}  // namespace

void hinnoitteleVarusteet(Asetaulu& aseet, Panssaritaulu& panssarit) {
  for (int16_t laji = laji_keihas; laji <= laji_nuija; ++laji) {
    for (int rivi = 1; rivi <= aseita_lajissa; ++rivi) {
      aseet[rivi][laji].hinta = lahiaseenHinta(aseet[rivi][laji], laji);
    }
  }
  for (int16_t laji = laji_jousi; laji <= laji_varsijousi; ++laji) {
    for (int rivi = 1; rivi <= aseita_lajissa; ++rivi) {
      aseet[rivi][laji].hinta = heittoaseenHinta(aseet[rivi][laji], laji);
    }
  }
  for (auto& panssari : panssarit) panssari.hinta = panssarinHinta(panssari.pp);
  aseet[1][laji_nyrkki].hinta = 0;
  panssarit[0].hinta = 0;
}

int16_t alennettuHinta(int16_t hinta) {
  return static_cast<int16_t>(pyorista(static_cast<double>(hinta) * tarjouskerroin));
}

int16_t jalleenmyyntihinta(int16_t hinta) {
  return static_cast<int16_t>(alaspain(static_cast<double>(hinta) * static_cast<double>(myyntikerroin)));
}

}  // namespace ulvera
