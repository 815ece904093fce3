// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A league for the auction tests. Team t stands where a new game puts it: rank
// 17 - t (team 16 leads division 1, team 1 is last of division 4). Every team is a
// computer team without money, so it bids only where a test gives it some; a test
// makes its human teams with ihminen().

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "economy/huutokauppa.h"
#include "economy/taistelijatyypit.h"
#include "economy/varusteet.h"
#include "magic/loitsukirja.h"
#include "races/rodut.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {

// A gladiator of the type: the attribute that decides it is the largest.
inline Gladiaattori tyypin(int16_t tyyppi, std::string_view nimi, int16_t rotu, int16_t palkka) {
  Gladiaattori g;
  g.nimi.aseta(nimi);
  g.rotu = rotu;
  g.palkka = palkka;
  g.voima = tyyppi == voimatyyppi ? 16 : 8;
  g.nopeus = tyyppi == nopeustyyppi ? 16 : 8;
  g.mana = tyyppi == manatyyppi ? 16 : 6;
  g.mana_nyt = g.mana;
  g.kesto = g.kesto_nyt = 20;
  g.lahiase = 1;
  g.ika = 24;
  return g;
}

// What a gladiator carries and knows, at list prices.
inline int32_t hankinnatListahinnoin(const Luettelot& luettelot, const Gladiaattori& g) {
  int32_t arvo = 0;
  if (g.lahiase_laji != 0) arvo += esineenHinta(luettelot, g.lahiase_laji, g.lahiase);
  if (g.heittoase != 0) arvo += esineenHinta(luettelot, g.heittoase_laji, g.heittoase);
  if (g.panssari != 0) arvo += esineenHinta(luettelot, laji_panssari, g.panssari);
  for (int s = 1; s <= maksimiloitsut; ++s) arvo += loitsunHinta(luettelot, g.loitsut[s][1]);
  return arvo;
}

// The same for a whole team. A computer team outfits each recruit as he joins, so
// its money falls by what he gains besides the bid.
inline int32_t hankinnatListahinnoin(const Luettelot& luettelot, const Joukkue& j) {
  int32_t arvo = 0;
  for (int16_t g = 1; g <= j.lkm; ++g) arvo += hankinnatListahinnoin(luettelot, j.gladiaattorit[g]);
  return arvo;
}

struct Huutokauppaliiga : Testipeli<7> {
  Huutokauppaliiga() {
    Maailma& m = peli.maailma;
    m.kaynnissa = true;
    m.kuukausi = 2;
    m.vuosi = 900;
    for (int16_t t = 1; t <= joukkueita; ++t) {
      Joukkue& j = m.joukkueet[t];
      j.tietokone = 1;
      j.nimi.aseta("Joukkue " + std::to_string(t));
      j.tyyppiosuudet = {0, 50, 25, 25};
      asetaSijoitus(t, static_cast<int16_t>(17 - t));
    }
    for (auto& r : m.varvattavat) {
      tarjous(r) = ei_tarjousta;
      tarjoaja(r) = ei_tarjousta;
    }
    peli.vuoro.koodi = Ruutu::Kaupunki;
  }

  Joukkue& joukkue(int16_t t) { return peli.maailma.joukkueet[t]; }
  Gladiaattori& varvattava(int16_t i) { return peli.maailma.varvattavat[i]; }

  void asetaSijoitus(int16_t t, int16_t sijoitus) {
    joukkue(t).divisioona = static_cast<int16_t>((sijoitus - 1) / 4 + 1);
    joukkue(t).sija = static_cast<int16_t>((sijoitus - 1) % 4 + 1);
  }

  // A human team with money and one gladiator (a knight).
  void ihminen(int16_t t, std::string_view nimi, int32_t rahat = 2000) {
    Joukkue& j = joukkue(t);
    j.tietokone = 0;
    j.nimi.aseta(nimi);
    j.rahat = rahat;
    j.lkm = 1;
    j.gladiaattorit[1] = tyypin(voimatyyppi, "Sir Ector", rotunro::ritari, 30);
  }

  void lisaaGladiaattori(int16_t t, const Gladiaattori& g) {
    Joukkue& j = joukkue(t);
    j.gladiaattorit[++j.lkm] = g;
  }

  int16_t lisaaVarvattava(const Gladiaattori& g) {
    Maailma& m = peli.maailma;
    Gladiaattori& r = m.varvattavat[++m.varvattavia];
    r = g;
    tarjous(r) = ei_tarjousta;
    tarjoaja(r) = ei_tarjousta;
    return m.varvattavia;
  }

  // A bid held before the auction reaches the human, as an earlier turn leaves it.
  void varaa(int16_t i, int16_t t, int16_t maara) {
    tarjous(varvattava(i)) = maara;
    tarjoaja(varvattava(i)) = t;
    ++joukkue(t).varatut;
  }

  // The month start's auction; the current team is the first human team, as the
  // month start leaves it.
  void aloita() {
    peli.maailma.nykyjoukkue = ensimmainenJoukkue(peli.maailma, 0);
    peli.maailma.nykyglad = 1;
    aloitaHuutokauppa(peli);
  }

  // The current player bids on list row `rivi` with the answer typed in the input box.
  void tarjoa(int rivi, std::string vastaus) {
    esitys.tekstit.push_back(std::move(vastaus));
    valitseVarvattava(peli, rivi);
    kauppaNappiHuutokaupassa(peli, tarjousnappi);
  }

  void ohita() { kauppaNappiHuutokaupassa(peli, ohitusnappi); }

  bool omaVuoro() const {
    const Maailma& m = peli.maailma;
    return m.varvays == 1 && m.tarjousvuoro == m.nykyjoukkue && peli.vuoro.koodi == Ruutu::Huutokauppa &&
           peli.naytto.lista.kauppab[tarjousnappi].kaytossa;
  }
};

class Huutokauppakehys : public ::testing::Test, public Huutokauppaliiga {};

}  // namespace ulvera
