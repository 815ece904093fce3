// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/kauppa.h"

#include <cstdlib>
#include <string>

#include "core/luettelot.h"
#include "core/teksti.h"
#include "economy/varusteet.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// This is the item that a purchase trades in.
struct Vanha {
  int16_t laji = 0;  // 0: nothing to trade in
  int16_t rivi = 0;
};

// What the gladiator carries in the place an item of this category goes to.
Vanha samallaPaikalla(const Gladiaattori& g, int16_t laji) {
  // The fist counts as nothing to trade in, as do missile weapon 0 and armour 0.
  if (onLahiaselaji(laji)) return g.lahiase_laji != laji_nyrkki ? Vanha{g.lahiase_laji, g.lahiase} : Vanha{};
  if (onHeittoaselaji(laji)) return g.heittoase != 0 ? Vanha{g.heittoase_laji, g.heittoase} : Vanha{};
  // Any category that is not a weapon class is armour.
  return g.panssari != 0 ? Vanha{laji_panssari, g.panssari} : Vanha{};
}

void asetaPaikalle(Gladiaattori& g, int16_t laji, int16_t rivi) {
  if (onLahiaselaji(laji)) {
    g.lahiase_laji = laji;
    g.lahiase = rivi;
  } else if (onHeittoaselaji(laji)) {
    g.heittoase_laji = laji;
    g.heittoase = rivi;
  } else {
    // Armour keeps only its row; its category is always laji_panssari.
    g.panssari = rivi;
  }
}

// The place of a sold item falls back to what every gladiator has for free.
void tyhjennaPaikka(Gladiaattori& g, int16_t laji) {
  if (onLahiaselaji(laji)) {
    g.lahiase_laji = laji_nyrkki;
    // An empty melee place becomes the fist, row 1.
    g.lahiase = 1;
  } else if (onHeittoaselaji(laji)) {
    g.heittoase_laji = 0;
    g.heittoase = 0;
  } else {
    g.panssari = 0;
  }
}

std::string kultarahaa(int32_t maara) { return muunna(maara) + " kultarahaa."; }

std::string hintateksti(const Luettelot& luettelot, int16_t laji, int16_t rivi, int16_t hinta, Vanha vanha,
                        int16_t vaihtoarvo, int32_t erotus) {
  std::string teksti = esineenNimi(luettelot, laji, rivi) + " maksaa" + kultarahaa(hinta) + "\n";
  if (vanha.laji == 0) return teksti;
  // The sign of the difference chooses who pays: a price of 50 with a trade-in of 80 gives -30, so
  // the merchant pays 30.
  return teksti + "\nKauppias tarjoaa tavarasta nimeltä " + esineenNimi(luettelot, vanha.laji, vanha.rivi) +
         " vaihdossa" + kultarahaa(vaihtoarvo) + "\n\n" +
         (erotus >= 0 ? "Joutuisit maksamaan" : "Kauppias joutuisi maksamaan") +
         kultarahaa(std::abs(erotus)) + "\n";
}

}  // namespace

int16_t maksettavaHinta(const Luettelot& luettelot, const Maailma& maailma, int16_t laji, int16_t rivi) {
  // The offer price applies only to categories 1..laji_panssari whose month's offer is exactly
  // this row; anything else pays the list price.
  const bool tarjouksessa = laji >= 1 && laji <= laji_panssari &&
                            maailma.kuukauden_tarjoukset[static_cast<std::size_t>(laji)] == rivi;
  return tarjouksessa ? tarjoushinta(luettelot, laji, rivi) : esineenHinta(luettelot, laji, rivi);
}

bool ostaVaruste(Peli& peli, int16_t joukkue, int16_t glad, int16_t laji, int16_t rivi, int16_t hinta,
                 bool vuorovaikutteinen) {
  Joukkue& j = peli.maailma.joukkueet[joukkue];
  Gladiaattori& g = j.gladiaattorit[glad];
  // At a price of 0 there is no trade-in value, no check and no question; the item simply replaces
  // the old one.
  if (hinta > 0) {
    const Vanha vanha = samallaPaikalla(g, laji);
    const int16_t vaihtoarvo =
        vanha.laji == 0 ? int16_t{0} : myyntiarvo(peli.luettelot, vanha.laji, vanha.rivi);
    const int32_t erotus = int32_t{hinta} - vaihtoarvo;
    const std::string teksti = hintateksti(peli.luettelot, laji, rivi, hinta, vanha, vaihtoarvo, erotus);
    // Money is checked against the difference, not the price: a team with 20 can buy an item
    // priced 50 by trading in one worth 40.
    if (j.rahat < erotus) {
      if (vuorovaikutteinen) peli.esitys.naytaViesti(teksti + "\nRahat eivät riitä.");
      return false;
    }
    if (vuorovaikutteinen) {
      // Declining the question returns false and changes nothing.
      if (!peli.esitys.kysy(teksti + "\nOstatko tavaran?", g.nimi.trimmattu())) return false;
      naytaKommentti(peli, "Ostit tavaran nimeltä " + esineenNimi(peli.luettelot, laji, rivi) + ".");
    }
    // A negative difference adds money to the team.
    j.rahat -= erotus;
  }
  // Equipping overwrites the place, so the item traded in is gone.
  asetaPaikalle(g, laji, rivi);
  // A non-interactive purchase skips the title and sheet refresh.
  if (vuorovaikutteinen) {
    naytaOtsikossa(peli, joukkue);
    paivitaLomakeJosNayttaa(peli, joukkue, glad);
  }
  return true;
}

void myyVaruste(Peli& peli, int16_t joukkue, int16_t glad, int16_t laji, int16_t rivi) {
  const std::string nimi = esineenNimi(peli.luettelot, laji, rivi);
  const int16_t arvo = myyntiarvo(peli.luettelot, laji, rivi);
  if (!peli.esitys.kysy("Kauppias tarjoaa tavarasta nimeltä " + nimi + kultarahaa(arvo) +
                        " Hyväksytkö tarjouksen?"))
    return;
  naytaKommentti(peli, "Möit tavaran nimeltä " + nimi + " ja sait siitä" + kultarahaa(arvo));
  Joukkue& j = peli.maailma.joukkueet[joukkue];
  // The money is added before the place is cleared, and the title is refreshed before the sheet.
  j.rahat += arvo;
  naytaOtsikossa(peli, joukkue);
  tyhjennaPaikka(j.gladiaattorit[glad], laji);
  paivitaLomakeJosNayttaa(peli, joukkue, glad);
}

}  // namespace ulvera
