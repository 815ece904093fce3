// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/liike.h"

#include <cstdlib>
#include <utility>

#include "battle/areena.h"
#include "battle/kunto.h"
#include "battle/lahitaistelu.h"
#include "battle/vuorot.h"
#include "core/laskenta.h"
#include "core/teksti.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Any nonzero spell number in the stop slot holds the gladiator.
bool pysaytetty(const Gladiaattori& g) { return g.vaikutus[vaikutus_pysaytys][vaikutuksen_loitsu] != 0; }

// Squares a push carries the struck gladiator, by the striker's melee class.
int tonaisymatka(int16_t laji, int n) {
  // Example: n 10 pushes class 4 weapons 3+1 = 4 squares, class 3 weapons 2+1 = 3, and other
  // classes 1+1 = 2. Any positive n pushes at least one square unless the class is 1.
  switch (laji) {
    case 1: return 0;  // a spear never pushes
    case 3: return alaspain(n / 5.0) + 1;
    case 4: return alaspain(n / 3.0) + 1;
    default: return alaspain(n / 7.0) + 1;
  }
}

// Gives -1, 0 or 1, so a push moves one square per step along a row, a column or a diagonal.
int sign(int arvo) { return (arvo > 0) - (arvo < 0); }

}  // namespace

void vaihdaPaikkaa(Peli& peli, int16_t joukkue1, int16_t glad1, int16_t joukkue2, int16_t glad2) {
  Gladiaattori& a = peli.maailma.gladiaattori(joukkue1, glad1);
  Gladiaattori& b = peli.maailma.gladiaattori(joukkue2, glad2);
  std::swap(a.paikka_x, b.paikka_x);
  std::swap(a.paikka_y, b.paikka_y);
  siirraKuva(peli, joukkue1, glad1);
  siirraKuva(peli, joukkue2, glad2);
  // The lying picture follows its figure.
  if (b.kesto_nyt < 1) naytaEfekti(peli, joukkue2, glad2, Efektilaji::Makaa, b.kesto_nyt);
  toimijanKehys(peli, false);
}

// kukaRuudussa returns 0 for an empty square, -n for team-mate n and +n for enemy n. All refusals
// are checked before anything moves, so a false result leaves the board untouched.
bool astu(Peli& peli, int suunta) {
  Maailma& m = peli.maailma;
  Gladiaattori& g = peli.maailma.gladiaattori(m.nykyjoukkue, m.nykyglad);
  const int x = g.paikka_x + suunta_dx[static_cast<std::size_t>(suunta)];
  const int y = g.paikka_y + suunta_dy[static_cast<std::size_t>(suunta)];
  if (!areenalla(x, y)) return false;
  const int16_t kuka = kukaRuudussa(m, x, y);
  // An enemy with kesto_nyt 0 or less does not block, and the actor exchanges places with him
  // below.
  if (kuka > 0 && peli.maailma.gladiaattori(m.vastustaja, kuka).kesto_nyt > 0) return false;
  if (pysaytetty(g)) return false;
  if (kuka == 0) {
    // The actor's frame is cleared before he moves, while it is still at the old square.
    toimijanKehys(peli, false);
    g.paikka_x = static_cast<int16_t>(x);
    g.paikka_y = static_cast<int16_t>(y);
    siirraKuva(peli, m.nykyjoukkue, m.nykyglad);
  } else if (kuka < 0) {
    vaihdaPaikkaa(peli, m.nykyjoukkue, m.nykyglad, m.nykyjoukkue, static_cast<int16_t>(-kuka));
  } else {
    vaihdaPaikkaa(peli, m.nykyjoukkue, m.nykyglad, m.vastustaja, kuka);
  }
  return true;
}

void liiku(Peli& peli, int suunta) {
  if (suunta < 0 || suunta > 8) return;
  // Each early return shows its line but does not pass the turn, so the player can choose again.
  if (valitaanKohdetta(peli.vuoro.koodi)) return naytaKommentti(peli, "Valitse kohde hiirellä.");
  Maailma& m = peli.maailma;
  const Gladiaattori& g = peli.maailma.gladiaattori(m.nykyjoukkue, m.nykyglad);
  if (g.kesto_nyt <= 0) return naytaKommentti(peli, "Yhtään liikepistettä ei ole jäljellä.");
  if (suunta == suunta_ohita) return seuraavaVuoro(peli);
  const int x = g.paikka_x + suunta_dx[static_cast<std::size_t>(suunta)];
  const int y = g.paikka_y + suunta_dy[static_cast<std::size_t>(suunta)];
  // Leaving the arena is refused with a message box, and the turn is not passed.
  if (!areenalla(x, y)) return peli.esitys.naytaViesti("Ulveralta ei voi paeta!");
  const int16_t kuka = kukaRuudussa(m, x, y);
  // The enemy check comes before the stop check, so a gladiator held by a stop spell can still
  // strike an adjacent standing enemy.
  if (kuka > 0 && peli.maailma.gladiaattori(m.vastustaja, kuka).kesto_nyt > 0)
    return lyo(peli, m.vastustaja, kuka);
  if (pysaytetty(g)) {
    return naytaKommentti(peli, "Gladiaattorissa on Pysäytysloitsu eikä hän voi sen takia liikkua.");
  }
  // The result is ignored because every refusal astu makes has already been ruled out above.
  astu(peli, suunta);
  seuraavaVuoro(peli);
}

// Moves the target away from the striker one square per step until the distance is used up. The
// first step into the wall or into another gladiator stops the push and rolls the extra damage; a
// push that finds every square free does no extra damage.
Tonaisu tonaise(Peli& peli, int16_t joukkue, int16_t glad, int n, std::string& kommentti) {
  Tonaisu tulos;
  if (n <= 0) return tulos;
  Maailma& m = peli.maailma;
  const Gladiaattori& lyoja = peli.maailma.gladiaattori(m.nykyjoukkue, m.nykyglad);
  Gladiaattori& kohde = peli.maailma.gladiaattori(joukkue, glad);
  const int matka = tonaisymatka(lyoja.lahiase_laji, n);
  const int dx = sign(kohde.paikka_x - lyoja.paikka_x);
  const int dy = sign(kohde.paikka_y - lyoja.paikka_y);
  const std::string nimi = kohde.nimi.trimmattu();
  for (int askel = 0; askel < matka; ++askel) {
    const int x = kohde.paikka_x + dx;
    const int y = kohde.paikka_y + dy;
    int16_t toinen_joukkue = 0;
    // Squares outside are never looked up, and toinen stays 0 there, which sends an off-arena step
    // into the wall branch below.
    const int16_t toinen = areenalla(x, y) ? hahmoRuudussa(m, x, y, &toinen_joukkue) : int16_t{0};
    if (areenalla(x, y) && toinen == 0) {
      kohde.paikka_x = static_cast<int16_t>(x);
      kohde.paikka_y = static_cast<int16_t>(y);
      siirraKuva(peli, joukkue, glad);
      continue;
    }
    // Rolled from the full distance, not the squares left. Example: a distance of 3 gives 1..18
    // points, even if the wall is hit on the first step.
    tulos.lisavahinko = peli.noppa.noppa(6 * matka);
    if (toinen == 0) {
      kommentti += nimi + " törmää ulveran seinään, mikä aiheuttaa" + muunna(tulos.lisavahinko) +
                   pisteSana(tulos.lisavahinko) + " lisävahinkoa.\n";
    } else {
      const Gladiaattori& tormatty = peli.maailma.gladiaattori(toinen_joukkue, toinen);
      tulos.tormatty_joukkue = toinen_joukkue;
      tulos.tormatty_glad = toinen;
      tulos.tormatty_vahinko = tulos.lisavahinko;
      // Saved now so that tonaisyvahinko can credit the knock-out with the kesto from before the
      // collision.
      tulos.tormatty_kesto = tormatty.kesto_nyt;
      kommentti += nimi + " törmää gladiaattoriin nimeltä " + tormatty.nimi.trimmattu() + " aiheuttan kummallekin" +
                   muunna(tulos.lisavahinko) + pisteSana(tulos.lisavahinko) + " lisävahinkoa.\n";
    }
    break;
  }
  return tulos;
}

void tonaisyvahinko(Peli& peli, const Tonaisu& tonaisu, std::string& kommentti) {
  if (tonaisu.tormatty_glad == 0) return;
  const int16_t joukkue = tonaisu.tormatty_joukkue;
  const int16_t glad = tonaisu.tormatty_glad;
  Gladiaattori& g = peli.maailma.gladiaattori(joukkue, glad);
  const std::string nimi = g.nimi.trimmattu();
  // Only the armour's pp is subtracted here; a protection spell, which suoja would add, is not
  // counted. Example: 9 collision points against pp 4 give 5.
  const int vahinko = tonaisu.tormatty_vahinko - peli.luettelot.panssarit[g.panssari].pp;
  if (vahinko < 1) {
    kommentti += nimi + " ei kärsinyt vahinkoa tönäisystä.\n";
    if (g.kesto_nyt > 0) naytaEfekti(peli, joukkue, glad, Efektilaji::Torjuttu);
    return;
  }
  g.kesto_nyt = static_cast<int16_t>(g.kesto_nyt - vahinko);
  if (g.kesto_nyt < 1) {
    const Maailma& m = peli.maailma;
    // The knock-out goes to the actor, with the kesto saved at the moment of the collision.
    tyrmays(peli, m.nykyjoukkue, m.nykyglad, joukkue, glad, tonaisu.tormatty_kesto);
    naytaEfekti(peli, joukkue, glad, Efektilaji::Makaa, g.kesto_nyt);
  } else {
    naytaEfekti(peli, joukkue, glad, Efektilaji::Haava, vahinko);
    paivitaLomakeJosNayttaa(peli, joukkue, glad);
  }
  // Appended after the effects, so kuntosana reports the condition after the collision damage.
  kommentti += nimi + " kärsi" + muunna(vahinko) + pisteSana(vahinko) + " vahinkoa tönäisystä ja on siten " +
               kuntosana(g) + ".\n";
}

}  // namespace ulvera
