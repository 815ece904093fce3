// SPDX-License-Identifier: GPL-3.0-or-later
// The human player's bid on the recruit of the selected row, and the other
// buttons of the auction screen.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "core/laskenta.h"
#include "peli/peli.h"
#include "core/teksti.h"
#include "economy/huutokauppa.h"
#include "economy/huutokauppa_lista.h"
#include "economy/huutokauppa_saannot.h"
#include "economy/huutokauppa_vuorot.h"

namespace ulvera {
namespace {

bool onNumero(char merkki) { return std::isdigit(static_cast<unsigned char>(merkki)) != 0; }

// The answer read as a number from its start: blanks, a sign, digits and a decimal
// point. Text that does not begin with a number reads as 0.
double lueVastaus(std::string_view vastaus) {
  std::size_t i = 0;
  while (i < vastaus.size() && vastaus[i] == ' ') ++i;
  double etumerkki = 1.0;
  if (i < vastaus.size() && (vastaus[i] == '-' || vastaus[i] == '+'))
    etumerkki = vastaus[i++] == '-' ? -1.0 : 1.0;
  double arvo = 0.0;
  for (; i < vastaus.size() && onNumero(vastaus[i]); ++i) arvo = arvo * 10.0 + (vastaus[i] - '0');
  if (i < vastaus.size() && vastaus[i] == '.') {
    double paikka = 0.1;
    for (++i; i < vastaus.size() && onNumero(vastaus[i]); ++i, paikka /= 10.0)
      arvo += (vastaus[i] - '0') * paikka;
  }
  return etumerkki * arvo;
}

std::string tarjousraja() { return "Tarjous voi olla enintään" + muunna(suurin_tarjous) + " kr."; }

bool omaVuoro(const Maailma& m) { return huutokauppaKaynnissa(m) && m.tarjousvuoro == m.nykyjoukkue; }

// The league's rules on team size and races; refuses with their message.
bool saaTarjota(Peli& peli, int16_t i) {
  const Maailma& m = peli.maailma;
  const Joukkue& j = m.joukkueet[m.nykyjoukkue];
  const Gladiaattori& r = m.varvattavat[i];
  if (onTarjottu(r) && tarjoaja(r) == m.nykyjoukkue) {
    naytaKommentti(peli, r.nimi.trimmattu() + " on jo sinun varaamasi.");
    return false;
  }
  if (j.lkm + j.varatut >= maksimijoukkue) {
    peli.esitys.naytaViesti("Joukkueeseen ei mahdu uutta gladiaattoria.");
    return false;
  }
  if (rotuJoukkueessa(j, r.rotu)) {
    peli.esitys.naytaViesti(
        "Gladiaattorien Liiton sääntöjen mukaan joukkueessa ei saa olla kahta saman rodun edustajaa.");
    return false;
  }
  if (rotuVarattuna(m, m.nykyjoukkue, r.rotu, i)) {
    peli.esitys.naytaViesti(
        "Gladiaattorien Liiton sääntöjen mukaan joukkueella ei saa olla varattuna kahta saman rodun "
        "edustajaa.");
    return false;
  }
  return true;
}

// Asks for the amount; a bid in range is placed and the turn passes, anything
// else leaves the turn with the player.
void tarjoa(Peli& peli) {
  Maailma& m = peli.maailma;
  const int rivi = peli.naytto.lista.valittu_rivi;
  if (rivi < 0 || rivi >= m.varvattavia) return;
  const auto i = static_cast<int16_t>(rivi + 1);
  if (!saaTarjota(peli, i)) return;

  const Joukkue& j = m.joukkueet[m.nykyjoukkue];
  const int32_t vahin = vahimmaistarjous(m.varvattavat[i]);
  const int32_t enin = std::min(j.rahat, suurin_tarjous);
  const std::string vaatimus = m.varvattavat[i].nimi.trimmattu() + " vaatii vähintään" + muunna(vahin) +
                               " kr allekirjoituspalkkiota." + "\n";
  if (j.rahat < vahin) {
    peli.esitys.naytaViesti(vaatimus + "\n" + "Sinulla ei ole tarpeeksi rahaa tarjouksen tekemiseen.");
    return;
  }
  if (enin < vahin) {
    peli.esitys.naytaViesti(vaatimus + "\n" + tarjousraja());
    return;
  }
  const std::string vastaus = peli.esitys.kysyTeksti(
      vaatimus + "\n" + "Paljonko tarjoat? (" + luku(vahin) + " kr - " + luku(enin) + " kr" + ")",
      j.nimi.trimmattu(), luku(vahin));
  // A cancelled box is no bid, not even on a recruit who asks for nothing.
  if (vastaus.empty()) return;
  const double maara = lueVastaus(vastaus);
  if (maara >= vahin && maara <= enin) {
    asetaTarjous(peli, m.nykyjoukkue, i, static_cast<int16_t>(pyorista(maara)));
    siirraTarjousvuoro(peli);
  } else if (maara > 0 && maara < vahin) {
    naytaKommentti(peli, "Et tarjonnut vähimmäistarjousta.");
  } else if (maara > j.rahat) {
    naytaKommentti(peli, "Sinulla ei ole noin paljoa rahaa.");
  } else if (maara > enin) {
    naytaKommentti(peli, tarjousraja());
  }
}

}  // namespace

void kauppaNappiHuutokaupassa(Peli& peli, int i) {
  if (peli.vuoro.koodi != Ruutu::Huutokauppa) return;
  switch (i) {
    case tarjousnappi:
      if (omaVuoro(peli.maailma)) tarjoa(peli);
      return;
    case ohitusnappi:
      if (omaVuoro(peli.maailma)) siirraTarjousvuoro(peli);
      return;
    case poistumisnappi:
      return palaaKaupunkiin(peli);
    default:
      return;  // the shop's category buttons are hidden here
  }
}

void tuplaklikkaaVarvattavaa(Peli& peli, int rivi) {
  valitseVarvattava(peli, rivi);
  if (peli.vuoro.koodi == Ruutu::Huutokauppa && peli.naytto.lista.valittu_rivi == rivi) {
    kauppaNappiHuutokaupassa(peli, tarjousnappi);
  }
}

}  // namespace ulvera
