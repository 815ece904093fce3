// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/vuoden_loppu.h"

#include <string>

#include "battle/kunto.h"
#include "calendar/cup.h"
#include "calendar/sarja.h"
#include "calendar/sarjasivut.h"
#include "calendar/talous.h"
#include "core/teksti.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"
#include "sivut/top10_sivu.h"

namespace ulvera {
namespace {

// The year's top killer earns his team 500 gold, and a human team's board also gains 5 points.
constexpr int32_t kaatajan_palkkio = 500;
constexpr int16_t kaatajan_ilo = 5;
// The last place of a division, whose team drops down a division.
constexpr int16_t viimeinen_sija = sijoja;

// Taken before any team moves, so the board comments can compare each human team's old division
// with its new one. Computer teams' entries stay 0.
Divisioonat ihmistenDivisioonat(const Maailma& m) {
  Divisioonat d{};
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (m.joukkueet[t].tietokone == 0) d[static_cast<std::size_t>(t)] = m.joukkueet[t].divisioona;
  }
  return d;
}

void palkitseKaataja(Peli& peli, int16_t joukkue, int16_t paikka) {
  Joukkue& j = peli.maailma.joukkueet[joukkue];
  j.rahat += kaatajan_palkkio;
  // A computer team gets only the money: no message, board change or morale change.
  if (j.tietokone != 0) return;
  naytaJoukkueenViesti(peli, joukkue,
                       "Vuoden kovin kaataja on kaikkien pelkäämä " + j.gladiaattorit[paikka].nimi.trimmattu() + "." +
                           "\n" + "Johtoporras RIEMASTUU kuullessaan tästä ja antaa sinulle" +
                           muunna(kaatajan_palkkio) + " kultarahan bonuksen.");
  johtoporrasMuutos(j, kaatajan_ilo);
  moraalimuutos(peli, joukkue, paikka, moraali_vuoden_kaataja);
}

void sijoituksenMoraali(Peli& peli) {
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Joukkue& j = peli.maailma.joukkueet[t];
    int16_t muutos = 0;
    // The winner of a lower division is promoted and its gladiators' morale rises. The top team of
    // division 1 gets nothing here.
    if (j.sija == 1 && j.divisioona > 1) muutos = moraali_sarjan_paa;
    // The last place of every division loses morale, division 4 included.
    if (j.sija == viimeinen_sija) muutos = -moraali_sarjan_paa;
    if (muutos == 0) continue;
    for (int16_t g = 1; g <= j.lkm; ++g) moraalimuutos(peli, t, g, muutos);
  }
}

void nollaaKausi(Maailma& m) {
  tyhjennaCup(m);
  for (int16_t t = 1; t <= joukkueita; ++t) {
    Joukkue& j = m.joukkueet[t];
    j.sarjavoitot = 0;
    j.sarjatulos = {};
    j.cupmestari = 0;
    for (auto& kierros : j.cup) kierros = {};
  }
}

void nollaaVuodenKaadot(Maailma& m) {
  for (int16_t t = 1; t <= joukkueita; ++t) {
    // Clears every gladiator slot, not only 1..lkm.
    for (auto& g : m.joukkueet[t].gladiaattorit) g.vuoden_kaadot = 0;
  }
}

}  // namespace

void kaannaVuosi(Peli& peli) {
  Maailma& m = peli.maailma;
  m.kuukausi = 1;
  // After viimeinen_vuosi, the year count starts again from 1.
  if (m.vuosi >= viimeinen_vuosi) {
    m.vuosi = 1;
    peli.esitys.naytaViesti("Ajanlasku alkoi alusta!");
  } else {
    ++m.vuosi;
  }
}

void nousutJaPudotukset(Peli& peli) {
  Maailma& m = peli.maailma;
  for (int16_t d = 1; d <= divisioonia; ++d) {
    // The final ranks become the teams' places first, so sijoituksenMoraali sees the final
    // standings.
    for (int16_t k = 1; k <= viimeinen_sija; ++k) m.joukkueet[m.sarjataulukko[k][d]].sija = k;
  }
  sijoituksenMoraali(peli);
  // Each pass swaps the last team of division d with the first of d + 1. A pass reads only rows
  // the earlier passes have not written, so no team moves more than one division.
  for (int16_t d = 1; d < divisioonia; ++d) {
    const int16_t putoava = m.sarjataulukko[viimeinen_sija][d];
    const int16_t nouseva = m.sarjataulukko[1][d + 1];
    m.joukkueet[nouseva].divisioona = d;
    m.joukkueet[nouseva].sija = viimeinen_sija;
    m.joukkueet[putoava].divisioona = static_cast<int16_t>(d + 1);
    m.joukkueet[putoava].sija = 1;
    m.sarjataulukko[viimeinen_sija][d] = nouseva;
    m.sarjataulukko[1][d + 1] = putoava;
  }
  // sarjapaikat is rebuilt from the new divisions and places, ready for the new schedule.
  rakennaSarjapaikat(m);
}

void vuodenLoppu(Peli& peli) {
  Maailma& m = peli.maailma;
  const Divisioonat vanhat = ihmistenDivisioonat(m);
  peli.esitys.naytaViesti("Vuoden" + muunna(m.vuosi) + " lopulliset sarjataulukot...");
  naytaSarjataulukot(peli);
  peli.esitys.naytaViesti("Vuoden" + muunna(m.vuosi) + " lopulliset kaatolistat...");
  // Only the first team on the kill list is rewarded; an empty list rewards nobody.
  const auto kaatajat = naytaVuodenKaadot(peli);
  if (!kaatajat.empty()) palkitseKaataja(peli, kaatajat.front().joukkue, kaatajat.front().paikka);
  // The year turns only after the year's pages, because they print m.vuosi.
  kaannaVuosi(peli);
  nousutJaPudotukset(peli);
  // The season results are cleared only after the tables have been shown and used for promotion.
  nollaaKausi(m);
  naytaOtsikossa(peli);
  peli.esitys.naytaViesti(
      "Gladiaattorien Liiton sääntöjen mukaan vuoden vaihtuessa gladiaattorien palkat lasketaan uudelleen vastaamaan "
      "heidän ikäänsä ja osaamistaan.");
  ikaannyJaElakoidy(peli);
  // The schedule follows the new sarjapaikat.
  rakennaOtteluohjelma(m);
  arvoCup(peli);
  johtoportaidenKommentit(peli, vanhat);
  // The year's kills are cleared last, after the list has been shown and the top killer paid.
  nollaaVuodenKaadot(m);
  // The first team picked by ensimmainenJoukkue becomes current, with its first gladiator on the
  // form.
  m.nykyjoukkue = ensimmainenJoukkue(m, 0);
  m.nykyglad = 1;
  naytaLomake(peli, m.nykyjoukkue, m.nykyglad);
}

}  // namespace ulvera
