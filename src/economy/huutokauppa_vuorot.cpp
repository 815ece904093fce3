// SPDX-License-Identifier: GPL-3.0-or-later
// The turn order: three rounds in which the teams bid one after the other by their
// standing, the leader of the first division first and the last of the fourth last.

#include "economy/huutokauppa_vuorot.h"

#include "peli/otsikkorivi.h"
#include "calendar/pelaajat.h"
#include "core/laskenta.h"
#include "peli/peli.h"
#include "economy/huutokauppa.h"
#include "economy/huutokauppa_saannot.h"
#include "economy/huutokauppa_tietokone.h"

namespace ulvera {
namespace {

bool onJoukkue(int16_t t) { return t >= 1 && t <= joukkueita; }

// Moves the turn to the next team; false when the last turn of the last round has gone.
bool seuraavaVuoro(Maailma& m) {
  int16_t sija = onJoukkue(m.tarjousvuoro) ? sijoitus(m.joukkueet[m.tarjousvuoro]) : viimeinen_sijoitus;
  for (;;) {  // a rank that no team holds is passed over
    if (sija < 1 || sija >= viimeinen_sijoitus) {
      kasvata(m.tarjouskierros);
      if (m.tarjouskierros > tarjouskierroksia) return false;
      sija = 1;
    } else {
      ++sija;
    }
    const int16_t seuraava = joukkueSijoituksella(m, sija);
    if (seuraava != 0) {
      m.tarjousvuoro = seuraava;
      return true;
    }
  }
}

// A human team's turn: it becomes the current player's team, and the auction screen
// opens once, for it (the change of player draws the inn for the new team).
void odotaPelaajaa(Peli& peli, int16_t t) {
  if (peli.maailma.nykyjoukkue != t) {
    peli.vuoro.koodi = Ruutu::Huutokauppa;
    return vaihdaPelaaja(peli, t);
  }
  naytaHuutokauppa(peli);
  naytaOtsikossa(peli, t);
}

}  // namespace

void siirraTarjousvuoro(Peli& peli) {
  Maailma& m = peli.maailma;
  while (m.kaynnissa && huutokauppaKaynnissa(m)) {
    if (!seuraavaVuoro(m)) return lopetaHuutokauppa(peli);
    const int16_t t = m.tarjousvuoro;
    if (m.joukkueet[t].tietokone != 0) {
      tietokoneenTarjous(peli, t);
    } else if (m.varvays_ohitetaan != 1) {
      return odotaPelaajaa(peli, t);
    }
  }
}

void aloitaHuutokauppa(Peli& peli) {
  Maailma& m = peli.maailma;
  m.varvays = 1;
  m.tarjousvuoro = joukkueSijoituksella(m, viimeinen_sijoitus);
  m.tarjouskierros = 0;
  naytaHuutokauppa(peli);
  siirraTarjousvuoro(peli);
}

void pelaaLoputTarjousvuorot(Peli& peli) {
  Maailma& m = peli.maailma;
  if (!huutokauppaKaynnissa(m)) return;
  m.varvays_ohitetaan = 1;
  siirraTarjousvuoro(peli);
  m.varvays_ohitetaan = 0;
}

void tietokoneJatkaaVuoroa(Peli& peli) {
  Maailma& m = peli.maailma;
  if (!huutokauppaKaynnissa(m) || !onJoukkue(m.tarjousvuoro) || m.joukkueet[m.tarjousvuoro].tietokone == 0)
    return;
  tietokoneenTarjous(peli, m.tarjousvuoro);
  siirraTarjousvuoro(peli);
}

bool huutokauppaKaynnissa(const Maailma& maailma) { return maailma.varvays == 1; }

}  // namespace ulvera
