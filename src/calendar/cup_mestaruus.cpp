// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/cup_mestaruus.h"

#include <string>

#include "calendar/sarjataulukko.h"
#include "core/laskenta.h"
#include "peli/peli.h"
#include "core/teksti.h"

namespace ulvera {
namespace {

// The prize handed to palkitse; its rahat field (1500) is also spliced into the human winner's
// message, so the sum shown always matches the sum paid.
constexpr Palkinto cuppalkinto{1500, 20, moraali_cupvoittaja};

// A computer team (tietokone != 0) gets only the first sentence; a human team also gets the prize
// sum and the town's celebration.
std::string cupviesti(const Maailma& maailma, const Joukkue& voittaja) {
  std::string viesti = "Vuoden" + muunna(maailma.vuosi) + " CUP-mestari on " + voittaja.nimi.trimmattu() + "!";
  if (voittaja.tietokone != 0) return viesti;
  viesti += "\n\nJoukkueen johtoporras on ERITTÄIN tyytyväinen CUPin voitosta ja päättää antaa sinulle" +
            muunna(cuppalkinto.rahat) +
            " kultarahan palkkion!\n\n"
            "Kaupungin väki kokoontuu KAUPPATORILLE palvomaan parvekkeelta huiskuttavia SANKARIGLADIAATTOREJASI ja "
            "hoilaamaan 'Oomme sankareita kaikki...'";
  return viesti;
}

}  // namespace

// The prize and message go out through palkitse before the team is marked; cupmestari = 1 is what
// cupkierrosLoppuun reads as cup_voitettu when the year is written into the history.
void cupmestaruus(Peli& peli, int16_t joukkue) {
  Joukkue& voittaja = peli.maailma.joukkueet[joukkue];
  palkitse(peli, joukkue, cuppalkinto, cupviesti(peli.maailma, voittaja));
  voittaja.cupmestari = 1;
  kasvata(voittaja.cupvoitot);
}

}  // namespace ulvera
