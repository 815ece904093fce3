// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/uusi_gladiaattori.h"

#include "core/luettelot.h"
#include "peli/peli.h"
#include "races/alokas.h"
#include "races/nimet.h"
#include "races/rodut.h"
#include "races/sankarit.h"

namespace ulvera {
namespace {

// Extra points for the fist attack and for spell resistance on top of their rolls.
constexpr int16_t nyrkkilisa = 20;
constexpr int16_t vastustuslisa = 25;
// Bounds of the number of recruits rolled each month.
constexpr int16_t pooli_vahintaan = 4;
constexpr int16_t pooli_enintaan = 8;

// A skill is kykypohja + 1d11 + the attribute bonus + the race's bonus. With nopeus 14 (bonus 4),
// a roll of 6 and a race bonus of 5 the skill is kykypohja + 15.
int16_t taito(Peli& peli, int pohjalisa, int16_t rodunLisa) {
  return static_cast<int16_t>(kykypohja + peli.noppa.noppa(11) + pohjalisa + rodunLisa);
}

void heitaOminaisuudet(Peli& peli, Gladiaattori& g) {
  g.voima = heitaOminaisuus(peli, g.rotu, ominaisuus_voima);
  g.nopeus = heitaOminaisuus(peli, g.rotu, ominaisuus_nopeus);
  g.mana = heitaOminaisuus(peli, g.rotu, ominaisuus_mana);
  // Kesto gets kestolisa on top of the race's roll, as rodunMaksimi counts it.
  g.kesto = static_cast<int16_t>(heitaOminaisuus(peli, g.rotu, ominaisuus_kesto) + kestolisa);
  // A new gladiator starts with full endurance and mana.
  g.kesto_nyt = g.kesto;
  g.mana_nyt = g.mana;
}

// Skills grow from a fixed base with speed; spell resistance with mana.
void heitaKyvyt(Peli& peli, Gladiaattori& g) {
  const auto& lisat = peli.luettelot.rodut[g.rotu].kykylisa;
  // The speed bonus for every weapon skill: speed above 10 raises it, speed below 10 lowers it.
  const int n = g.nopeus - 10;
  // Every column of both rows, fist and bows included, gets a roll and zero experience; some are
  // overwritten just below.
  for (std::size_t c = 0; c < g.kyky[kyky_hyokkays].size(); ++c) {
    g.kyky[kyky_hyokkays][c] = taito(peli, n, lisat[1][c]);
    g.kyky[kyky_torjunta][c] = taito(peli, n, lisat[2][c]);
    g.kokemus[kyky_hyokkays][c] = 0;
    g.kokemus[kyky_torjunta][c] = 0;
  }
  // Resistance uses the mana bonus instead of speed, and the race bonus found in the parry row at
  // the vaisto column.
  g.loitsunvastustus =
      static_cast<int16_t>(taito(peli, g.mana - 10, lisat[kyky_torjunta][kyky_vaisto]) + vastustuslisa);
  g.kyky[kyky_hyokkays][laji_varsijousi] =
      static_cast<int16_t>(g.kyky[kyky_hyokkays][laji_varsijousi] + varsijousilisa);
  // The fist attack from the loop is replaced by a second roll plus nyrkkilisa.
  g.kyky[kyky_hyokkays][laji_nyrkki] =
      static_cast<int16_t>(taito(peli, n, lisat[1][laji_nyrkki]) + nyrkkilisa);
}

}  // namespace

void rajaaKyvyt(Peli& peli, int16_t joukkue, int16_t paikka) {
  Gladiaattori& g = peli.maailma.gladiaattori(joukkue, paikka);
  for (int k = 1; k <= 2; ++k) {
    // Only rows 1 and 2 are capped; values already at or under maksimikyky stay as they are.
    for (auto& arvo : g.kyky[k]) arvo = std::min(arvo, maksimikyky);
  }
  g.loitsunvastustus = std::min(g.loitsunvastustus, maksimikyky);
}

void uusiGladiaattori(Peli& peli, int16_t joukkue, int16_t paikka) {
  Gladiaattori& g = peli.maailma.gladiaattori(joukkue, paikka);
  // Nothing of the slot's previous occupant survives: no spells, effects, kills or bids.
  g = Gladiaattori{};
  // A race index 0..rotuja - 1, used directly to index the race catalogue.
  g.rotu = static_cast<int16_t>(peli.noppa.noppa(rotuja) - 1);
  // Attributes come first because heitaKyvyt reads nopeus and mana, and the race must be set
  // before the name is drawn.
  heitaOminaisuudet(peli, g);
  g.nimi = uusiNimi(peli, g.rotu);
  heitaKyvyt(peli, g);
  // Capping works through the slot, which already holds the new gladiator, so it has to follow the
  // rolls.
  rajaaKyvyt(peli, joukkue, paikka);
  annaAlokkaanVarusteet(g);
  tarjous(g) = ei_tarjousta;
  tarjoaja(g) = ei_tarjousta;
  g.ika = static_cast<int16_t>(peli.noppa.noppa(15) + 19);
  // The salary comes last, once skills and equipment are in place.
  g.palkka = laskePalkka(g);
}

void uusiVarvayspooli(Peli& peli) {
  Maailma& m = peli.maailma;
  // Bids are cleared on every pool slot up to poolin_yla, not only on this month's recruits, so no
  // stale bid remains on a slot left unused.
  for (int i = 1; i <= poolin_yla; ++i) {
    tarjous(m.varvattavat[i]) = ei_tarjousta;
    tarjoaja(m.varvattavat[i]) = ei_tarjousta;
  }
  for (int t = 1; t <= joukkueita; ++t) m.joukkueet[t].varatut = 0;
  m.varvattavia = 0;
  const int16_t maara = peli.noppa.arvo_valilta(pooli_vahintaan, pooli_enintaan);
  for (int16_t i = 1; i <= maara; ++i) {
    // Each recruit is rolled into scratch slot 0 of team 0 and copied out; the next roll
    // overwrites that slot.
    uusiGladiaattori(peli, 0, 0);
    m.varvattavat[i] = m.joukkueet[0].gladiaattorit[0];
    ++m.varvattavia;
  }
  if (m.kuukausi == 1) {
    // The hero replaces recruit 1 instead of being appended, so varvattavia stays the count rolled
    // above.
    if (auto sankari = uusiSankari(peli)) m.varvattavat[1] = *sankari;
  }
}

void ehdokkaat(Peli& peli) {
  Joukkue& valiaikainen = peli.maailma.joukkueet[0];
  // The count restarts at 0 and rises with each slot filled, ending at maksimijoukkue.
  valiaikainen.lkm = 0;
  for (int16_t i = 1; i <= maksimijoukkue; ++i) {
    uusiGladiaattori(peli, 0, i);
    ++valiaikainen.lkm;
  }
}

}  // namespace ulvera
