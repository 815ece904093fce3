// SPDX-License-Identifier: GPL-3.0-or-later
// The blow and the shot: the roll, the hit, the push, the armour and the wound,
// each told on the commentary line as it happens.

#include "battle/lahitaistelu.h"

#include "battle/areena.h"
#include "battle/kunto.h"
#include "battle/kuukauden_rotu.h"
#include "battle/liike.h"
#include "battle/vuorot.h"
#include "core/laskenta.h"
#include "core/teksti.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Builds the opening lines of the commentary: the attacker's weapon with attack value a, then the
// defence (dodge for a shot, fist or weapon parry for a blow) with value v, and finally the hit
// chance p. Each of these lines ends in a newline so the outcome can be appended.
std::string aloitusrivit(const Peli& peli, const Gladiaattori& hyokkaaja, const Gladiaattori& kohde,
                         int16_t laji, int a, int v, int p) {
  const Luettelot& l = peli.luettelot;
  std::string k = hyokkaaja.nimi.trimmattu() + " " + "hyökkää aseenaan " +
                  kaytettavaAse(l, hyokkaaja, laji).nimi.trimmattu() + " (" + luku(a) + ")." + "\n";
  k += kohde.nimi.trimmattu();
  if (laji == isku_ammus) {
    k += " väistää ";
  } else if (kohde.lahiase_laji == laji_nyrkki) {
    k += " torjuu nyrkillään.";
  } else {
    k += " torjuu aseellaan " + kaytettavaAse(l, kohde, isku_lahi).nimi.trimmattu();
  }
  k += " (" + luku(v) + ")." + "\n";
  k += "=> Osumismahdollisuus on" + muunna(p) + "%." + "\n";
  return k;
}

// The defender's mark for a miss: dodge for a shot, parry with the weapon for a
// blow; the fist earns nothing.
void torjuntamerkki(Gladiaattori& kohde, int16_t laji) {
  if (laji == isku_ammus) {
    // Dodge experience uses the same slot, [kyky_hyokkays][kyky_vaisto], that puolustusarvo reads
    // as the dodge value.
    kasvata(kohde.kokemus[kyky_hyokkays][kyky_vaisto]);
  } else if (kohde.lahiase_laji != laji_nyrkki) {
    // Parry experience is kept per melee weapon class, the same index puolustusarvo uses for the
    // parry skill.
    kasvata(kohde.kokemus[kyky_torjunta][static_cast<std::size_t>(kohde.lahiase_laji)]);
  }
}

// Armour and wound of a hit of d points before armour.
void haavoita(Peli& peli, int16_t kohde_joukkue, int16_t kohde_glad, int d, int16_t kesto_ennen,
              std::string& k) {
  // Armour is applied to the whole d, including any push damage already added by osuma. Example: d
  // 7 against 3 protection leaves 4 points of wound.
  Gladiaattori& kohde = peli.maailma.gladiaattori(kohde_joukkue, kohde_glad);
  const Suoja s = suoja(peli.luettelot, kohde);
  k += peli.luettelot.panssarit[static_cast<std::size_t>(kohde.panssari)].nimi.trimmattu() +
       (s.loitsu ? " ja suojaloitsu suojaavat" : " suojaa") + muunna(s.pisteet) + " pisteen verran, joten ";
  d -= s.pisteet;
  if (d <= 0) {
    k += "vahinkoa ei pääse läpi.\n";
    // The blocked effect is shown only on a standing target, so a lying target keeps its lying
    // picture.
    if (kohde.kesto_nyt > 0) naytaEfekti(peli, kohde_joukkue, kohde_glad, Efektilaji::Torjuttu);
    return;
  }
  k += kohde.nimi.trimmattu() + " kärsii" + muunna(d) + pisteSana(d) + " vahinkoa ja on siten ";
  // kuntosana on the next line reads this new value, so the line names the condition after the
  // wound.
  kohde.kesto_nyt = static_cast<int16_t>(kohde.kesto_nyt - d);
  k += kuntosana(kohde) + "." + "\n";
  const Maailma& m = peli.maailma;
  if (kohde.kesto_nyt < 1) {
    // The knock-out is credited to the actor (nykyjoukkue, nykyglad). The call gets the target's
    // kesto from before the whole attack, not the value after the wound.
    tyrmays(peli, m.nykyjoukkue, m.nykyglad, kohde_joukkue, kohde_glad, kesto_ennen);
    naytaEfekti(peli, kohde_joukkue, kohde_glad, Efektilaji::Makaa, kohde.kesto_nyt);
  } else {
    naytaEfekti(peli, kohde_joukkue, kohde_glad, Efektilaji::Haava, d);
    paivitaLomakeJosNayttaa(peli, kohde_joukkue, kohde_glad);
  }
}

// Runs in a fixed order: the hit mark, the damage roll, the race factor, the critical, the push
// (blows only), the armour and wound, and last the collision damage. The push must come before
// haavoita so that its extra damage passes through armour with the rest.
void osuma(Peli& peli, int16_t laji, int16_t kohde_joukkue, int16_t kohde_glad, int p, int r,
           int16_t kesto_ennen, std::string& k) {
  Maailma& m = peli.maailma;
  Gladiaattori& hyokkaaja = peli.maailma.gladiaattori(m.nykyjoukkue, m.nykyglad);
  const int16_t c = aseenLaji(hyokkaaja, laji);
  // Attack experience is earned only on a hit, for the weapon class of this kind of attack.
  kasvata(hyokkaaja.kokemus[kyky_hyokkays][static_cast<std::size_t>(c)]);

  const int heitto = vahinkoheitto(peli.noppa, kaytettavaAse(peli.luettelot, hyokkaaja, laji));
  const int voimalisa = laji == isku_lahi ? voimabonus(peli.luettelot, hyokkaaja) : 0;
  // May show the god's message box here, before the commentary built in k is displayed.
  const int kerroin = siunaus(peli, hyokkaaja.rotu, m.taistelu.pikakierros != 0);
  const bool kriittisesti = kriittinen(p, r);
  int d = vahinkoEnnenPanssaria(heitto, voimalisa, kerroin, kriittisesti);
  k += hyokkaaja.nimi.trimmattu() + " " + "osuu " + (kriittisesti ? "kriittisesti " : "") + " tehden " +
       (kriittisesti ? "tuplavahingon" : "vahinkoa") + muunna(d) + pisteSana(d) + "." + "\n";

  Tonaisu tonaisu;
  if (laji == isku_lahi) {
    const int16_t rotu = peli.maailma.gladiaattori(kohde_joukkue, kohde_glad).rotu;
    const int16_t koko = peli.luettelot.rodut[static_cast<std::size_t>(rotu)].koko;
    // The push strength is damage before armour minus the target race's size. Example: d 9 against
    // size 4 gives n 5, and n 0 or less pushes nothing.
    tonaisu = tonaise(peli, kohde_joukkue, kohde_glad, d - koko, k);
    d += tonaisu.lisavahinko;
  }
  haavoita(peli, kohde_joukkue, kohde_glad, d, kesto_ennen, k);
  // Collision damage to the second gladiator is resolved only after the struck gladiator's own
  // wound.
  if (tonaisu.tormatty_glad != 0) tonaisyvahinko(peli, tonaisu, k);
}

}  // namespace

// Both values and the chance are fixed before the roll. The whole commentary is collected in k and
// shown once, and the missile cost follows whether the attack hit or missed.
void isku(Peli& peli, int16_t laji, int16_t kohde_joukkue, int16_t kohde_glad) {
  Maailma& m = peli.maailma;
  Gladiaattori& hyokkaaja = peli.maailma.gladiaattori(m.nykyjoukkue, m.nykyglad);
  Gladiaattori& kohde = peli.maailma.gladiaattori(kohde_joukkue, kohde_glad);
  const int a = hyokkaysarvo(peli.luettelot, hyokkaaja, laji);
  const int v = puolustusarvo(peli.luettelot, kohde, laji);
  const int p = osumismahdollisuus(a, v);
  // Taken before any damage, so that tyrmays gets the target's kesto from the start of the attack.
  const int16_t kesto_ennen = kohde.kesto_nyt;

  std::string k = aloitusrivit(peli, hyokkaaja, kohde, laji, a, v, p);
  // A roll of 1..100; osuu and kriittinen both read this same r.
  const int r = peli.noppa.noppa(100);
  if (osuu(p, r)) {
    osuma(peli, laji, kohde_joukkue, kohde_glad, p, r, kesto_ennen, k);
  } else {
    k += hyokkaaja.nimi.trimmattu() + " " + "ei osu.";
    // The miss effect is shown only over a standing target, so a lying picture is not replaced.
    if (kohde.kesto_nyt > 0) naytaEfekti(peli, kohde_joukkue, kohde_glad, Efektilaji::Ohi);
    torjuntamerkki(kohde, laji);
  }
  naytaKommentti(peli, k);

  if (laji == isku_ammus) {
    // Spent on a hit and on a miss alike, and only for shots.
    hyokkaaja.ammukset = static_cast<int16_t>(hyokkaaja.ammukset - 1);
    if (hyokkaaja.heittoase_laji == laji_varsijousi) hyokkaaja.lataamatta = 1;
  }
  naytaOk(peli);
}

void lyo(Peli& peli, int16_t kohde_joukkue, int16_t kohde_glad) {
  // A blow is just isku with the melee kind; defence is then a parry, not a dodge.
  isku(peli, isku_lahi, kohde_joukkue, kohde_glad);
}

}  // namespace ulvera
