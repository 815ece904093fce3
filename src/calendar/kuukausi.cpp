// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/kuukausi.h"

#include "battle/kuukauden_rotu.h"
#include "calendar/cup.h"
#include "calendar/historian_kirjaus.h"
#include "calendar/kaupunki.h"
#include "calendar/muodostelma.h"
#include "calendar/ottelupaiva.h"
#include "calendar/pelaajat.h"
#include "calendar/sarja.h"
#include "calendar/sarjasivut.h"
#include "calendar/sarjataulukko.h"
#include "calendar/talous.h"
#include "calendar/vuoden_loppu.h"
#include "economy/huutokauppa.h"
#include "economy/manageri.h"
#include "economy/toimistokaynti.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"
#include "races/alokas.h"
#include "races/uusi_gladiaattori.h"
#include "ui/valikko.h"

namespace ulvera {
namespace {

bool onEnsimmainenKuukausi(const Maailma& m) { return m.vuosi == 900 && m.kuukausi == 0; }

int16_t kuukaudenTyyppi(int16_t kuukausi) {
  return kuukausi >= 1 && kuukausi <= 12 ? kuukausityyppi[kuukausi] : kuukausi_tauko;
}

// Payments for the month just played. False when the game ended meanwhile (the last
// manager lost his post), so nothing of this month start may go on.
bool maksaKuukausi(Peli& peli) {
  const int16_t tyyppi = kuukaudenTyyppi(peli.maailma.kuukausi);
  if (tyyppi == kuukausi_tauko) {
    peli.esitys.naytaViesti("Gladiaattoreille ei makseta palkkaa talvitauon aikana.");
    return true;
  }
  return maksaPalkat(peli);
}

void nollaaValinnat(Maailma& m) {
  for (int t = 1; t <= joukkueita; ++t) {
    for (auto& g : m.joukkueet[t].gladiaattorit) g.valittu = 0;
  }
}

void paranna(Gladiaattori& g) {
  g.kesto_nyt = g.kesto;
  g.mana_nyt = g.mana;
  g.lataamatta = 0;
  g.ammukset = taysi_ammusmaara;
  g.vaikutus = {};
  if (g.loukkaantunut > 0) --g.loukkaantunut;
}

// The month's results: a league round's results and tables, and after the sixth
// round the champion's ceremony; in a cup month the bracket.
void naytaKuukaudenTulokset(Peli& peli) {
  Maailma& m = peli.maailma;
  const int16_t tyyppi = kuukaudenTyyppi(m.kuukausi);
  if (tyyppi == kuukausi_sarja) {
    naytaKierroksenTulokset(peli);
    naytaSarjataulukot(peli);
    if (sarjakierros(m.kuukausi) == 6) mestaruus(peli, m.sarjataulukko[1][1]);
  } else if (tyyppi == kuukausi_cup) {
    peli.esitys.naytaCup(paivitaCupnimet(m), cupIkkunanOtsikko(m));
  }
}

}  // namespace

void kuukaudenAlku(Peli& peli) {
  Maailma& m = peli.maailma;
  peli.esitys.odotuskursori(true);
  for (int i = 1; i <= 7; ++i) m.kuukauden_tarjoukset[static_cast<std::size_t>(i)] = peli.noppa.noppa(10);
  valitseKuukaudenRotu(peli);
  if (!onEnsimmainenKuukausi(m)) toimistokaynti(peli);
  if (!onEnsimmainenKuukausi(m) && !maksaKuukausi(peli)) {
    peli.esitys.odotuskursori(false);
    // The last manager lost his post; a new game that took its place starts afresh.
    if (!peli.naytto.ohjelma_loppuu && onEnsimmainenKuukausi(peli.maailma)) kuukaudenAlku(peli);
    return;
  }
  nollaaValinnat(m);
  for (int16_t t = 1; t <= joukkueita; ++t) kuukausivarustelu(peli, t);
  ++m.kuukausi;
  m.nykyjoukkue = ensimmainenJoukkue(m, 0);
  m.nykyglad = 1;
  if (m.kuukausi == 13) {
    kirjaaVuodenLoppu(peli.historia, m);
    vuodenLoppu(peli);
  }
  kirjaaKuukausi(peli.historia, m);
  naytaOtsikossa(peli, m.nykyjoukkue);
  paivitaPelaajavalikko(peli);
  paivitaVaikeusvalikko(peli.naytto, peli.maailma.vaikeus);
  uusiVarvayspooli(peli);
  aloitaHuutokauppa(peli);
  // The month's first wait point: the game as the players find it now. The early
  // return above never gets here, and a new game's month start saves its own.
  if (peli.kulku.automaattitallennus) peli.kulku.automaattitallennus(peli);
  peli.esitys.odotuskursori(false);
}

void aloitaOttelut(Peli& peli) {
  Maailma& m = peli.maailma;
  if (kuukaudenTyyppi(m.kuukausi) == kuukausi_tauko) return kuukaudenLoppu(peli);
  lukitseOttelujenAjaksi(peli);
  for (int16_t t = 1; t <= joukkueita; ++t) {
    Joukkue& j = m.joukkueet[static_cast<std::size_t>(t)];
    const bool tarvitsee = j.tietokone == 0 && pelaaKuukaudessa(m, t);
    m.muodostelma_valmis[static_cast<std::size_t>(t)] = tarvitsee ? 0 : 1;
    for (auto& g : j.gladiaattorit) g.valittu = 0;
    // Computer formations are made afresh on the match day.
    if (j.tietokone != 0) j.muodostelma = {};
  }
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (m.muodostelma_valmis[static_cast<std::size_t>(t)] != 0) continue;
    m.nykyglad = 1;
    naytaOtsikossa(peli, t);
    naytaLomake(peli, t, 1);
    return avaaMuodostelma(peli, t);
  }
  pelaaOttelut(peli);
}

void kuukaudenLoppu(Peli& peli) {
  Maailma& m = peli.maailma;
  m.nykyjoukkue = ensimmainenJoukkue(m, 0);
  m.nykyglad = 1;
  for (int t = 1; t <= joukkueita; ++t) {
    Joukkue& j = m.joukkueet[t];
    for (int g = 1; g <= j.lkm; ++g) paranna(j.gladiaattorit[g]);
  }
  naytaKuukaudenTulokset(peli);
  naytaLomake(peli, m.nykyjoukkue, m.nykyglad);
  peli.naytto.tila(Komento::Avaa).kaytossa = true;
  peli.naytto.tila(Komento::Tallenna).kaytossa = true;
  peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori) = true;
  naytaKaupunki(peli);
  kuukaudenAlku(peli);
}

}  // namespace ulvera
