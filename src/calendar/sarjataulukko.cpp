// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sarjataulukko.h"

#include "battle/kunto.h"
#include "peli/otsikkorivi.h"
#include "calendar/talous.h"
#include "core/laskenta.h"
#include "peli/peli.h"
#include "core/teksti.h"

namespace ulvera {
namespace {

// A title brings 3000 gold, 40 points of board satisfaction and moraali_mestari to every
// gladiator.
constexpr Palkinto mestaruuspalkinto{3000, 40, moraali_mestari};

// The unplaced team of the division with the most wins. The places are examined
// from the last up and an equal count replaces the best so far, so the lower
// place wins a tie.
int16_t parasJaljella(const Maailma& maailma, int16_t divisioona, const Joukkuemerkit& sijoitettu) {
  // paras stays 0 when every team of the division is already ranked or no place holds a team.
  int16_t paras = 0;
  for (int16_t sija = sijoja; sija >= 1; --sija) {
    const int16_t t = maailma.sarjapaikat[sija][divisioona];
    // Empty places (0) and teams already ranked are skipped.
    if (t < 1 || sijoitettu[static_cast<std::size_t>(t)]) continue;
    // Because >= is used, an equal count lets the later-examined, lower place take over. For
    // example, places 3 and 1 both have 5 wins: place 3 is taken first, then place 1 replaces it.
    if (paras == 0 || maailma.joukkueet[t].sarjavoitot >= maailma.joukkueet[paras].sarjavoitot) paras = t;
  }
  return paras;
}

std::string mestaruusviesti(const Maailma& maailma, const Joukkue& mestari) {
  std::string viesti = "Vuoden" + muunna(maailma.vuosi) + " MESTARIJOUKKUE on " + mestari.nimi.trimmattu() + "!";
  // A computer champion gets only the headline.
  if (mestari.tietokone != 0) return viesti;
  viesti += "\n\n";
  // mestaruudet is read before mestaruus increments it, so this extra line appears only for the
  // team's first title.
  if (mestari.mestaruudet == 0) {
    viesti +=
        "ONNEKSI OLKOON, TEIT SEN! VOITIT LOPULTAKIN SARJAMESTARUUDEN, KAIKKEIN ARVOSTETUIMMAN PALKINNON!\n\n";
  }
  viesti += "Joukkueen johtoporras HULLAANTUU ja antaa sinulle" + muunna(mestaruuspalkinto.rahat) +
            " kultarahan palkkion TAVOITELLUSTA SARJAMESTARUUDESTA!\n\n"
            "Kaupungin väki kokoontuu KAUPPATORILLE juhlimaan voittoasi ja voitokkaita LEIJONAN lailla "
            "taistelleita gladiaattoreitasi.";
  return viesti;
}

}  // namespace

Sarjataulukot jarjestetytTaulukot(const Maailma& maailma) {
  Sarjataulukot taulukot{};
  for (int16_t d = 1; d <= divisioonia; ++d) {
    // Cleared for each division and indexed by team number.
    Joukkuemerkit sijoitettu{};
    for (int16_t sijoitus = 1; sijoitus <= sijoja; ++sijoitus) {
      const int16_t t = parasJaljella(maailma, d, sijoitettu);
      // If parasJaljella returns 0, rank sijoitus holds 0 and entry 0 is marked.
      sijoitettu[static_cast<std::size_t>(t)] = true;
      taulukot[sijoitus][d] = t;
    }
  }
  return taulukot;
}

void jarjestaTaulukot(Maailma& maailma) { maailma.sarjataulukko = jarjestetytTaulukot(maailma); }

void palkitse(Peli& peli, int16_t joukkue, const Palkinto& palkinto, const std::string& viesti) {
  Joukkue& voittaja = peli.maailma.joukkueet[joukkue];
  voittaja.rahat += palkinto.rahat;
  // Only a human team's board reacts; johtoporrasMuutos keeps the value within 1..100.
  if (voittaja.tietokone == 0) johtoporrasMuutos(voittaja, palkinto.tyytyvaisyys);
  peli.esitys.naytaViesti(viesti, voittaja.nimi.trimmattu());
  if (joukkue == peli.maailma.nykyjoukkue) naytaOtsikossa(peli);
  // The morale change goes to gladiators 1..lkm, so every member of the team gets it.
  for (int16_t g = 1; g <= voittaja.lkm; ++g) moraalimuutos(peli, joukkue, g, palkinto.moraali);
}

void mestaruus(Peli& peli, int16_t joukkue) {
  Joukkue& mestari = peli.maailma.joukkueet[joukkue];
  palkitse(peli, joukkue, mestaruuspalkinto, mestaruusviesti(peli.maailma, mestari));
  // Incremented after palkitse, so the message built beforehand still sees the count from before
  // this title.
  kasvata(mestari.mestaruudet);
}

}  // namespace ulvera
