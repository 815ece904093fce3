// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/muut_joukkueet.h"

#include "calendar/kaupunki.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

constexpr int poistumisnappi = 2;
// One list row for each team except the current one, so rows run 0..joukkueita - 2.
constexpr int muita_joukkueita = joukkueita - 1;

}  // namespace

// Row 0.. maps to team 1.., stepping over the current team: with nykyjoukkue 3, rows 0, 1, 2 give
// teams 1, 2, 4, so the current team never appears.
int16_t muunJoukkueenIndeksi(int16_t nykyjoukkue, int rivi) {
  const auto joukkue = static_cast<int16_t>(rivi + 1);
  return joukkue >= nykyjoukkue ? static_cast<int16_t>(joukkue + 1) : joukkue;
}

void avaaMuutJoukkueet(Peli& peli) {
  Naytto& n = peli.naytto;
  n.valikkoKaytossa(Valikkonumero::Gladiaattori) = false;
  peli.vuoro.koodi = Ruutu::MuutJoukkueet;
  n.paneeli = Paneeli::Lista;
  Listapaneeli& lista = n.lista;
  lista.saalis = "MUUT JOUKKUEET";
  lista.kauppaselo = "Valitse joukkue listasta";
  lista.kauppalista.clear();
  // The rows are rebuilt on each opening, so renamed teams show their current names.
  for (int rivi = 0; rivi < muita_joukkueita; ++rivi) {
    const int16_t t = muunJoukkueenIndeksi(peli.maailma.nykyjoukkue, rivi);
    lista.kauppalista.push_back(peli.maailma.joukkueet[t].nimi.trimmattu());
  }
  // Every kauppab button is hidden first so only "Pois" shows, in the slot muidenJoukkueidenNappi
  // answers to.
  for (Nappi& nappi : lista.kauppab) nappi.nakyva = false;
  lista.kauppab[poistumisnappi] = Nappi{"Pois"};
  naytaKommentti(peli, "Uskollinen apulaisesi toimittaa muista joukkueista yllättävän tarkat tiedot...");
  // Selecting the first row is a click on it, as the inn shows its first recruit.
  valitseMuuJoukkue(peli, 0);
}

void valitseMuuJoukkue(Peli& peli, int rivi) {
  // Row clicks outside this screen or beyond the last row change nothing.
  if (peli.vuoro.koodi != Ruutu::MuutJoukkueet || rivi < 0 || rivi >= muita_joukkueita) return;
  peli.naytto.lista.valittu_rivi = rivi;
  Maailma& m = peli.maailma;
  peli.naytto.katseltava = muunJoukkueenIndeksi(m.nykyjoukkue, rivi);
  naytaLomake(peli, peli.naytto.katseltava, 1);
}

void muidenJoukkueidenNappi(Peli& peli, int i) {
  if (peli.vuoro.koodi != Ruutu::MuutJoukkueet || i != poistumisnappi) return;
  // The viewed team is cleared so the city and the sheet show the own team again.
  peli.naytto.katseltava = 0;
  naytaKaupunki(peli);
  lepotila(peli);  // the gladiator menu and the own current gladiator back
}

}  // namespace ulvera
