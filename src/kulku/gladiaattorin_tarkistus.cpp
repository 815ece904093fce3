// SPDX-License-Identifier: GPL-3.0-or-later
// One gladiator record against what the rules can make of him: his race, his
// attributes within his race's dice, skills, spells, equipment on the catalogue,
// healed and re-equipped outside the matches.

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "battle/kunto.h"
#include "core/luettelot.h"
#include "kulku/tarkistusraportti.h"
#include "economy/varusteet.h"
#include "races/alokas.h"
#include "races/rodut.h"

namespace ulvera {
namespace {

// A recruit is rolled 20..34 years old (d15 + 19); a hero joins at 35.
constexpr int16_t nuorin_ika = 20;
constexpr int16_t kykyriveja = 2;  // kyky[kyky_hyokkays] attack, kyky[kyky_torjunta] parry
constexpr int16_t kykylajeja = static_cast<int16_t>(std::tuple_size_v<decltype(Gladiaattori::kyky)::value_type>);
// A spell learnt with little mana and a race's malus starts low; nothing lowers it after.
constexpr int16_t heikoin_loitsutaito = -maksimikyky;
// A match has at most six opponents, a year at most ten matches, a career fifteen years.
constexpr int16_t kaatoja_ottelussa = 6;
constexpr int16_t otteluja_vuodessa = 10;
constexpr int16_t uran_vuosia = elakeika - nuorin_ika + 1;

// "(1,2)": a cell of the skill and mark tables.
std::string solu(int16_t k, int16_t c) { return "(" + tarkistusteksti(k) + "," + tarkistusteksti(c) + ")"; }

void tarkistaMoraali(Raportti& r, const Gladiaattori& g, const Kohde& kohde) {
  // Every change is a whole step and is clamped at once; NaN fails every comparison.
  const bool rajoissa = g.moraali >= moraaliraja_ala && g.moraali <= moraaliraja_yla;
  if (rajoissa && std::floor(g.moraali) == g.moraali) return;
  r.lisaa(Invariantti::Moraali, kohde + ": moraali " + liukulukuteksti(g.moraali) + " ei ole kokonaisluku välillä " +
                                    tarkistusteksti(moraaliraja_ala) + ".." + tarkistusteksti(moraaliraja_yla));
}

void tarkistaKyvyt(Raportti& r, const Gladiaattori& g, const Kohde& kohde) {
  for (int16_t k = 0; k <= kykyriveja; ++k) {
    for (int16_t c = 0; c < kykylajeja; ++c) {
      // Row 0 is never used.
      r.rajat(Invariantti::Kyvyt, kohde, [k, c] { return "kyky" + solu(k, c); }, g.kyky[k][c], 0,
              k == 0 ? 0 : maksimikyky);
    }
  }
  r.rajat(Invariantti::Kyvyt, kohde, "loitsunvastustus", g.loitsunvastustus, 0, maksimikyky);
}

// Known spells fill slots 1..n: a purchase takes slot n + 1 and forgetting closes the gap.
void tarkistaLoitsut(Raportti& r, const Gladiaattori& g, const Kohde& kohde) {
  bool tyhjaEdella = false;
  for (int16_t i = 1; i <= maksimiloitsut; ++i) {
    const auto paikka = [i](const char* loppu) { return "loitsupaikka " + tarkistusteksti(i) + loppu; };
    const int16_t loitsu = g.loitsut[i][1];
    const int16_t taito = g.loitsut[i][2];
    if (loitsu == 0) {
      r.sama(Invariantti::Loitsut, kohde, [&] { return paikka(" on tyhjä, taito"); }, taito, 0);
      tyhjaEdella = true;
      continue;
    }
    r.rajat(Invariantti::Loitsut, kohde, [&] { return paikka(": loitsu"); }, loitsu, 1, loitsuja);
    r.rajat(Invariantti::Loitsut, kohde, [&] { return paikka(": taito"); }, taito, heikoin_loitsutaito,
            maksimikyky);
    if (tyhjaEdella) r.lisaa(Invariantti::Loitsut, kohde + ": " + paikka(" on tyhjän paikan jälkeen"));
    for (int16_t j = 1; j < i; ++j) {
      if (g.loitsut[j][1] == loitsu)
        r.lisaa(Invariantti::Loitsut, kohde + ": loitsu " + tarkistusteksti(loitsu) + " kahdesti (paikat " +
                                          tarkistusteksti(j) + " ja " + tarkistusteksti(i) + ")");
    }
  }
  // Row 0 and column 0 are never used.
  for (std::size_t i = 0; i < g.loitsut.size(); ++i) {
    if (g.loitsut[i][0] != 0 || (i == 0 && g.loitsut[0] != decltype(g.loitsut)::value_type{}))
      r.lisaa(Invariantti::Loitsut, kohde + ": käyttämätön loitsusolu ei ole tyhjä");
  }
}

}  // namespace

// The month end heals and re-equips everyone, and the injuries have lost a month;
// the end of every fought battle turns an ordinary gladiator's marks into gains.
void tarkistaKunto(Raportti& r, const Gladiaattori& g, const Kohde& kohde) {
  // A hero's marks are never turned into gains, so they stay.
  for (int16_t k = 0; k <= kykyriveja && g.sankari == 0; ++k) {
    for (int16_t c = 0; c < kykylajeja; ++c)
      r.sama(Invariantti::Kunto, kohde, [k, c] { return "kokemus" + solu(k, c); }, g.kokemus[k][c], 0);
  }
  r.rajat(Invariantti::Kunto, kohde, "loukkaantunut", g.loukkaantunut, 0, pisin_vamma - 1);
  r.sama(Invariantti::Kunto, kohde, "kesto_nyt", g.kesto_nyt, g.kesto);
  r.sama(Invariantti::Kunto, kohde, "mana_nyt", g.mana_nyt, g.mana);
  r.sama(Invariantti::Kunto, kohde, "ammukset", g.ammukset, taysi_ammusmaara);
  r.sama(Invariantti::Kunto, kohde, "lataamatta", g.lataamatta, 0);
  for (std::size_t s = 0; s < g.vaikutus.size(); ++s) {
    if (g.vaikutus[s] != decltype(g.vaikutus)::value_type{})
      r.lisaa(Invariantti::Kunto, kohde + ": vaikutuspaikka " + tarkistusteksti(static_cast<long long>(s)) +
                                      " ei ole tyhjä (loitsu " +
                                      tarkistusteksti(g.vaikutus[s][vaikutuksen_loitsu]) + ")");
  }
}

namespace {

bool onAse(const Luettelot& l, int16_t laji, int16_t rivi) {
  if (!valilla(laji, laji_nyrkki, laji_varsijousi) || !valilla(rivi, 1, aseita_lajissa)) return false;
  const auto& nimi = l.aseet[rivi][laji].nimi.tavut();
  return std::any_of(nimi.begin(), nimi.end(), [](char c) { return c != ' '; });
}

std::string aseenKuvaus(const char* nimi, int16_t laji, int16_t rivi) {
  return std::string{nimi} + " " + tarkistusteksti(laji) + "/" + tarkistusteksti(rivi) + " ei ole luettelossa";
}

void tarkistaVarusteet(Raportti& r, const Luettelot& l, const Gladiaattori& g, const Kohde& kohde) {
  // Without a melee weapon he fights with the fist, row 1 of class 0.
  const bool lahiaseOk = g.lahiase_laji == laji_nyrkki
                             ? g.lahiase == 1
                             : onLahiaselaji(g.lahiase_laji) && onAse(l, g.lahiase_laji, g.lahiase);
  if (!lahiaseOk) r.lisaa(Invariantti::Varusteet, kohde + ": " + aseenKuvaus("lähiase", g.lahiase_laji, g.lahiase));
  // A recruit has the bow class without a bow; selling the missile weapon leaves class 0.
  const bool heittoaseOk = g.heittoase == 0
                               ? g.heittoase_laji == 0 || onHeittoaselaji(g.heittoase_laji)
                               : onHeittoaselaji(g.heittoase_laji) && onAse(l, g.heittoase_laji, g.heittoase);
  if (!heittoaseOk)
    r.lisaa(Invariantti::Varusteet, kohde + ": " + aseenKuvaus("heittoase", g.heittoase_laji, g.heittoase));
  r.rajat(Invariantti::Varusteet, kohde, "panssari", g.panssari, 0, panssareita);
}

// An ordinary gladiator's attributes lie within his race's dice; a hero starts from
// his template. Training stops at the race's top, or where a hero already stands.
void tarkistaOminaisuudet(Raportti& r, const Luettelot& l, const Gladiaattori& g, const Kohde& kohde) {
  if (!valilla(g.rotu, 0, rotuja - 1)) return;  // reported with the race
  const std::array<int16_t, 5> arvot = {0, g.voima, g.nopeus, g.mana, g.kesto};
  const std::array<const char*, 5> nimet = {"", "voima", "nopeus", "mana", "kesto"};
  const Rotu& rotu = l.rodut[static_cast<std::size_t>(g.rotu)];
  const Gladiaattori* malli =
      valilla(g.sankari, 1, sankareita) ? &l.sankarit[static_cast<std::size_t>(g.sankari - 1)] : nullptr;
  for (int k = ominaisuus_voima; k <= ominaisuus_kesto; ++k) {
    const auto i = static_cast<std::size_t>(k);
    int pienin = rotu.noppia[i] + rotu.lisa[i] + (k == ominaisuus_kesto ? kestolisa : 0);
    int suurin = rodunMaksimi(l, g.rotu, k);
    if (malli != nullptr) {
      const std::array<int16_t, 5> mallin = {0, malli->voima, malli->nopeus, malli->mana, malli->kesto};
      pienin = mallin[i];
      suurin = std::max<int>(suurin, mallin[i]);
    }
    r.rajat(Invariantti::Ominaisuudet, kohde, nimet[i], arvot[i], pienin, suurin);
  }
}

// Counters only grow, and no further than a career can take them.
void tarkistaLaskurit(Raportti& r, const Gladiaattori& g, const Kohde& kohde) {
  r.rajat(Invariantti::Laskurit, kohde, "otteluja", g.otteluja, 0, otteluja_vuodessa * uran_vuosia);
  r.rajat(Invariantti::Laskurit, kohde, "kaadot", g.kaadot, 0, kaatoja_ottelussa * std::max<int>(g.otteluja, 0));
  r.rajat(Invariantti::Laskurit, kohde, "vuoden_kaadot", g.vuoden_kaadot, 0, std::max<int>(g.kaadot, 0));
  r.rajat(Invariantti::Laskurit, kohde, "palkka", g.palkka, 0, std::numeric_limits<int16_t>::max());
  if (!std::isfinite(g.lajittelu)) r.lisaa(Invariantti::Laskurit, kohde + ": lajittelu ei ole luku");
}

}  // namespace

std::string tarkistusteksti(long long arvo) { return std::to_string(arvo); }

std::string liukulukuteksti(float arvo) {
  std::ostringstream s;
  s << arvo;
  return s.str();
}

std::string Kohde::teksti() const {
  std::string tulos = nimi_;
  if (numero_ != ei_numeroa) tulos += " " + tarkistusteksti(numero_);
  if (tarkenne_ != nullptr) tulos += std::string{" "} + tarkenne_;
  if (tarkenteenNumero_ != ei_numeroa) tulos += " " + tarkistusteksti(tarkenteenNumero_);
  return tulos;
}

void tarkistaGladiaattori(Raportti& r, const Luettelot& l, const Gladiaattori& g, const Kohde& kohde,
                          Kopio kopio) {
  // The year end ages everyone before the retired leave for the list.
  const int16_t vanhin = kopio == Kopio::Listalla ? elakeika + 1 : elakeika;
  r.rajat(Invariantti::Paikka, kohde, "rotu", g.rotu, 0, rotuja - 1);
  if (!kelpaaTallennetuksiNimeksi(g.nimi))
    r.lisaa(Invariantti::Paikka, kohde + ": nimi \"" + g.nimi.trimmattu() + "\" ei kelpaa");
  tarkistaMoraali(r, g, kohde);
  tarkistaKyvyt(r, g, kohde);
  tarkistaLoitsut(r, g, kohde);
  tarkistaVarusteet(r, l, g, kohde);
  tarkistaOminaisuudet(r, l, g, kohde);
  tarkistaLaskurit(r, g, kohde);
  r.rajat(Invariantti::Ika, kohde, "ika", g.ika, nuorin_ika, vanhin);
  r.rajat(Invariantti::Sankari, kohde, "sankari", g.sankari, 0, sankareita);
  // A hero joins at the retirement age and leaves at the year end.
  if (g.sankari > 0) r.rajat(Invariantti::Sankari, kohde, "sankarin ika", g.ika, elakeika, vanhin);
}

}  // namespace ulvera
