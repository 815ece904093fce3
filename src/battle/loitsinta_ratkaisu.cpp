// SPDX-License-Identifier: GPL-3.0-or-later
// The resolution of a cast spell: the resistance roll, the effect of each type,
// and what the caster or the resisting target learns from it.

#include <algorithm>

#include "battle/areena.h"
#include "battle/kunto.h"
#include "battle/kuukauden_rotu.h"
#include "battle/lahitaistelu.h"
#include "battle/loitsinta.h"
#include "battle/vuorot.h"
#include "core/teksti.h"
#include "magic/loitsukirja.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// One casting: who casts what on whom, with the race of the month's factor k.
struct Loitsinta {
  // The index of the casting team; the caster is (joukkue, glad) and the target is (kohde_joukkue,
  // kohde_glad).
  int16_t joukkue;
  int16_t glad;
  int16_t kohde_joukkue;
  int16_t kohde_glad;
  int16_t loitsu;
  // The spell's base value from the spell book, the number of dice for damage and drains and the
  // multiplicand of every other effect.
  int16_t arvo;
  int16_t kesto_ennen;  // the target's kesto_nyt before the spell: a knock-out is credited only when he stood
  // Stays 1 when the spell fails; ratkaiseLoitsu sets it from siunaus only once the spell has
  // taken effect, so every effect and stored slot is scaled by it.
  int k = 1;
};

// Sum of maara rolls of a sivut-sided die, 0 when maara is not positive; e.g. arvo 4 with three
// sides gives 4..12.
int heitaNopat(Peli& peli, int maara, int sivut) {
  int summa = 0;
  for (int i = 0; i < maara; ++i) summa += peli.noppa.noppa(sivut);
  return summa;
}

// A protection spell takes its share off spell damage and a Kesto drain.
int suojaaLoitsulta(Peli& peli, const Gladiaattori& kohde, int d, std::string& t) {
  if (vaikuttavaLoitsu(peli.luettelot, kohde, tyyppi_suojaus) == 0) return d;
  const auto& suojaus = kohde.vaikutus[vaikutus_suojaus];
  // The stored protection is the protection spell's book value times the factor k saved in its
  // slot when it was cast; e.g. value 2 cast with k 2 gives q 4, so 9 points of damage become 5,
  // and 3 become 0.
  const int q = peli.luettelot.loitsukirja[static_cast<std::size_t>(suojaus[vaikutuksen_loitsu])].arvo *
                suojaus[vaikutuksen_kerroin];
  t += "Suojausloitsu suojaa" + muunna(q) + " pisteen verran. ";
  return std::max(d - q, 0);
}

// After damage or a drain: the knock-out sequence and the lying figure, or the wound.
void haavanJalkeen(Peli& peli, const Loitsinta& l, int d) {
  const Gladiaattori& kohde = peli.maailma.gladiaattori(l.kohde_joukkue, l.kohde_glad);
  // A knock-out is judged on the value after the loss, but tyrmays gets the value from before the
  // spell so it can tell whether the target was still standing.
  if (kohde.kesto_nyt < 1) {
    tyrmays(peli, l.joukkue, l.glad, l.kohde_joukkue, l.kohde_glad, l.kesto_ennen);
    naytaEfekti(peli, l.kohde_joukkue, l.kohde_glad, Efektilaji::Makaa, kohde.kesto_nyt);
  } else {
    naytaEfekti(peli, l.kohde_joukkue, l.kohde_glad, Efektilaji::Haava, d);
  }
}

void hyokkays(Peli& peli, const Loitsinta& l, std::string& t) {
  Gladiaattori& kohde = peli.maailma.gladiaattori(l.kohde_joukkue, l.kohde_glad);
  // Three-sided dice, one per point of the spell's value, times the race factor; the text reports
  // this roll before protection reduces it.
  int d = heitaNopat(peli, l.arvo, 3) * l.k;
  t += " ja tekee" + muunna(d) + " pistettä " + "vahinkoa." + "\n";
  d = suojaaLoitsulta(peli, kohde, d, t);
  // Fully absorbed damage leaves kesto_nyt untouched and shows the resisted effect instead of a
  // wound.
  if (d == 0) {
    naytaEfekti(peli, l.kohde_joukkue, l.kohde_glad, Efektilaji::Loitsu3);
    t += kohde.nimi.trimmattu() + " ei kärsi vahinkoa.";
    return;
  }
  // The loss is not capped, so kesto_nyt may go below zero, which haavanJalkeen then treats as a
  // knock-out.
  kohde.kesto_nyt = static_cast<int16_t>(kohde.kesto_nyt - d);
  // Unlike the Kesto drain, the condition word here is read after the loss.
  t += kohde.nimi.trimmattu() + " kärsii" + muunna(d) + " pistettä vahinkoa ja on siten " + kuntosana(kohde) + ".";
  haavanJalkeen(peli, l, d);
}

// The caster gains what he drained, but never beyond his maximum.
int16_t saalis(int16_t nyt, int16_t enintaan, int maara) {
  // The gain is the drained amount unless it would pass the maximum, then the room left; e.g. 8 of
  // 10 with 5 drained gives 2.
  return static_cast<int16_t>(nyt + maara > enintaan ? enintaan - nyt : maara);
}

void imeKesto(Peli& peli, const Loitsinta& l, std::string& t) {
  Gladiaattori& kohde = peli.maailma.gladiaattori(l.kohde_joukkue, l.kohde_glad);
  Gladiaattori& loitsija = peli.maailma.gladiaattori(l.joukkue, l.glad);
  // Two-sided dice here, so a drain of the same value is weaker than an attack.
  int d = heitaNopat(peli, l.arvo, 2) * l.k;
  t += " ja imee" + muunna(d) + " pistettä " + "kestoa." + "\n";
  d = suojaaLoitsulta(peli, kohde, d, t);
  if (d == 0) {
    t += kohde.nimi.trimmattu() + " ei menetä kestoa.";
    naytaEfekti(peli, l.kohde_joukkue, l.kohde_glad, Efektilaji::Loitsu3);
    return;
  }
  // The condition word is read before the loss, as the commentary has always told it.
  t += kohde.nimi.trimmattu() + " menettää" + muunna(d) + " pistettä kestoa ja on siten " + kuntosana(kohde) + ".";
  kohde.kesto_nyt = static_cast<int16_t>(kohde.kesto_nyt - d);
  // The caster's gain is the amount after protection, capped by his own maximum Kesto.
  const int16_t e = saalis(loitsija.kesto_nyt, loitsija.kesto, d);
  t += "\n" + loitsija.nimi.trimmattu() + " saa" + muunna(e) + " kestoa.";
  loitsija.kesto_nyt = static_cast<int16_t>(loitsija.kesto_nyt + e);
  haavanJalkeen(peli, l, d);
}

void imeMana(Peli& peli, const Loitsinta& l, std::string& t) {
  Gladiaattori& kohde = peli.maailma.gladiaattori(l.kohde_joukkue, l.kohde_glad);
  Gladiaattori& loitsija = peli.maailma.gladiaattori(l.joukkue, l.glad);
  // Protection does not apply to a mana drain.
  const int m = l.arvo * l.k * manaimukerroin;
  t += " ja imee" + muunna(m) + " " + "manaa." + "\n";
  // The target never loses more than he has, and the caster gains only what was really taken,
  // capped by his maximum mana.
  const auto x = static_cast<int16_t>(std::min<int>(m, kohde.mana_nyt));
  kohde.mana_nyt = static_cast<int16_t>(kohde.mana_nyt - x);
  t += kohde.nimi.trimmattu() + " menettää" + muunna(x) + " manaa, jäljelle jää" + muunna(kohde.mana_nyt) + " manaa.";
  const int16_t e = saalis(loitsija.mana_nyt, loitsija.mana, x);
  loitsija.mana_nyt = static_cast<int16_t>(loitsija.mana_nyt + e);
  t += "\n" + loitsija.nimi.trimmattu() + " saa" + muunna(e) + " lisää manaa," + " yhteensä manaa on" +
       muunna(loitsija.mana_nyt) + ".";
}

void asetaVaikutus(Peli& peli, const Loitsinta& l, int16_t paikka, int kierroksia) {
  // Overwrites whatever spell the slot held, storing the spell, its rounds and the race factor
  // that suojaaLoitsulta later multiplies by.
  peli.maailma.gladiaattori(l.kohde_joukkue, l.kohde_glad).vaikutus[static_cast<std::size_t>(paikka)] = {
      0, l.loitsu, static_cast<int16_t>(kierroksia), static_cast<int16_t>(l.k)};
}

void vaikuta(Peli& peli, const Loitsinta& l, int16_t tyyppi, std::string& t) {
  const std::string nimi = peli.maailma.gladiaattori(l.kohde_joukkue, l.kohde_glad).nimi.trimmattu();
  const int a = l.arvo;
  const int k = l.k;
  // Attack and Kesto drain show their own effect (wound, lying figure or resisted), so the generic
  // spell effect is skipped for them.
  if (tyyppi != tyyppi_hyokkays && tyyppi != tyyppi_ime_kesto) {
    naytaEfekti(peli, l.kohde_joukkue, l.kohde_glad, Efektilaji::Loitsu, tyyppi);
  }
  switch (tyyppi) {
    // Damage and drains continue the sentence "Loitsu onnistuu" that ratkaiseLoitsu left open; the
    // types whose text begins with ".\n" close it first.
    case tyyppi_hyokkays: return hyokkays(peli, l, t);
    case tyyppi_parannus: {
      Gladiaattori& kohde = peli.maailma.gladiaattori(l.kohde_joukkue, l.kohde_glad);
      const int h = a * parannuskerroin * k;
      // Healing is capped at the maximum Kesto, though the text reports the full h even when the
      // cap cut it.
      kohde.kesto_nyt = static_cast<int16_t>(std::min(kohde.kesto_nyt + h, static_cast<int>(kohde.kesto)));
      t += nimi + " parannettiin" + muunna(h) + " pisteen edestä.";
      return;
    }
    case tyyppi_suojaus:
      asetaVaikutus(peli, l, vaikutus_suojaus, loitsun_kesto);
      // The reported a * k equals the q that suojaaLoitsulta will subtract.
      t += nimi + " sai" + muunna(a * k) + " pisteen suojaloitsun.";
      return;
    case tyyppi_hamays: {
      // Integer division, so a small value or factor can give 0 rounds.
      const int n = a * k / hamayksen_jakaja;
      asetaVaikutus(peli, l, vaikutus_hamays, n);
      t += ".\n" + nimi + " on hämääntynyt" + muunna(n) + " kierroksen ajan.";
      return;
    }
    case tyyppi_voimakkuus:
      asetaVaikutus(peli, l, vaikutus_voimakkuus, loitsun_kesto);
      t += nimi + " sai" + muunna(a * k * voimakerroin) + " pisteen voimakkuusloitsun.";
      return;
    case tyyppi_pysaytys: {
      const int n = a * k * pysaytyskerroin;
      asetaVaikutus(peli, l, vaikutus_pysaytys, n);
      t += ".\n" + nimi + " on jumissa" + muunna(n) + " kierroksen ajan.";
      return;
    }
    case tyyppi_poista_taikuus:
      // Clears every slot of the target, not only hostile ones.
      poistaVaikutukset(peli, l.kohde_joukkue, l.kohde_glad);
      t += "Gladiaattoriin " + nimi + " vaikuttaneet loitsut tuhoutuivat.";
      return;
    case tyyppi_ime_kesto: return imeKesto(peli, l, t);
    case tyyppi_ime_mana: return imeMana(peli, l, t);
    case tyyppi_siunaus:
      asetaVaikutus(peli, l, vaikutus_siunaus, loitsun_kesto);
      t += nimi + " sai" + muunna(a * k * siunauskerroin) + " pisteen siunausloitsun.";
      return;
    case tyyppi_kirous:
      asetaVaikutus(peli, l, vaikutus_kirous, loitsun_kesto);
      t += ".\n" + nimi + " sai" + muunna(a * k * siunauskerroin) + " pisteen kirousloitsun.";
      return;
    // An unknown type changes nothing, though the generic spell effect was already shown.
    default: return;
  }
}

// One step up, never past the limit; the new value, which may equal the old one.
int16_t kehity(int16_t& arvo) {
  // At maksimikyky the value stays, so the caller compares the result with the old value to tell a
  // gain from the limit.
  arvo = std::min<int16_t>(static_cast<int16_t>(arvo + 1), maksimikyky);
  return arvo;
}

// Both the d3 of the caster and the d2 of the resisting target are rolled every
// time, whatever the other conditions say.
void opi(Peli& peli, const Loitsinta& l, bool vaikutti, int16_t paikka, std::string& t) {
  Gladiaattori& loitsija = peli.maailma.gladiaattori(l.joukkue, l.glad);
  Gladiaattori& kohde = peli.maailma.gladiaattori(l.kohde_joukkue, l.kohde_glad);
  // One d100 serves both branches; only one of the d3 and the d2 is rolled per call, and each is
  // rolled before the conditions are tested, so it is used up even for a hero.
  const int r = peli.noppa.noppa(100);
  if (vaikutti) {
    // Column 2 of the spell slot is the casting percentage that ratkaiseLoitsu adds the battle
    // modifier to.
    int16_t& taito = loitsija.loitsut[static_cast<std::size_t>(paikka)][2];
    const int16_t s = taito;
    const bool onnistaa = peli.noppa.noppa(3) == 1;
    const std::string nimi = loitsija.nimi.trimmattu();
    // A gain needs a non-hero, the d3 showing 1, and skill below r + mana - 10; e.g. skill 60,
    // mana 15: r 56 gives 61 > 60 and may gain, r 55 gives 60 and does not.
    if (loitsija.sankari != 0 || s >= r + (loitsija.mana - 10) || !onnistaa) {
      t += nimi + " ei kehittynyt loitsun heittämisessä.";
    } else if (kehity(taito) > s) {
      t += nimi + " kehittyi loitsun nimeltä " +
           peli.luettelot.loitsukirja[static_cast<std::size_t>(l.loitsu)].nimi.trimmattu() + " heittämisessä." +
           "\n" + "Loitsun onnistumisprosentti on nyt" + muunna(taito) + ".";
    } else {
      t += nimi + " ei voi enää kehittyä tämän loitsun heittämisessä.";
    }
    return;
  }
  const int16_t rv = kohde.loitsunvastustus;
  const bool onnistaa = peli.noppa.noppa(2) == 1;
  const std::string nimi = kohde.nimi.trimmattu();
  // The same test for the target, with his resistance in place of the skill and a d2 in place of
  // the d3.
  if (kohde.sankari != 0 || rv >= r + (kohde.mana - 10) || !onnistaa) {
    t += nimi + " ei kehittynyt loitsujen vastustamisessa.";
  } else if (kehity(kohde.loitsunvastustus) > rv) {
    t += nimi + " kehittyi loitsujen vastustuksessa." + "\n" + "Loitsujen vastustamiskyky on nyt" +
         muunna(kohde.loitsunvastustus) + ".";
  } else {
    t += nimi + " ei voi enää kehittyä loitsujen vastustamisessa.";
  }
}

}  // namespace

void ratkaiseLoitsu(Peli& peli, int16_t joukkue, int16_t glad, int16_t kohde_joukkue, int16_t kohde_glad) {
  Maailma& m = peli.maailma;
  const bool pika = m.taistelu.pikakierros != 0;
  const int16_t loitsu = m.taistelu.heitettava_loitsu;
  const Loitsu& tiedot = peli.luettelot.loitsukirja[static_cast<std::size_t>(loitsu)];
  Gladiaattori& loitsija = peli.maailma.gladiaattori(joukkue, glad);
  const Gladiaattori& kohde = peli.maailma.gladiaattori(kohde_joukkue, kohde_glad);
  // kesto_ennen is taken here, before any effect changes the target.
  Loitsinta l{joukkue, glad, kohde_joukkue, kohde_glad, loitsu, tiedot.arvo, kohde.kesto_nyt};

  const int16_t paikka = loitsunPaikka(peli, joukkue, glad, loitsu);
  // Both sides use their skill or resistance plus the battle modifier; the stored values are not
  // changed by it.
  const int s = loitsija.loitsut[static_cast<std::size_t>(paikka)][2] + taistelumuutos(peli.luettelot, loitsija);
  const int r = kohde.loitsunvastustus + taistelumuutos(peli.luettelot, kohde);
  const bool vastustetaan = vastustettava(peli.luettelot, loitsu);
  const bool kone = m.joukkueet[static_cast<std::size_t>(joukkue)].tietokone != 0;

  std::string t;
  // A human's unresisted spell has no opening line; its text starts with the effect itself.
  if (vastustetaan || kone) {
    t = loitsija.nimi.trimmattu() + " heittää loitsun " + tiedot.nimi.trimmattu() + " (" + luku(s) + ")." + "\n";
  }
  bool vaikutti = true;
  if (vastustetaan) {
    t += kohde.nimi.trimmattu() + " vastustaa loitsua (" + luku(r) + ")." + "\n";
    const int c = osumismahdollisuus(s, r);
    t += "=> Loitsun onnistumismahdollisuus on" + muunna(c) + "%." + "\n";
    // The spell works when the d100 is at most the chance; e.g. c 65 succeeds on 1..65 and fails
    // on 66..100.
    vaikutti = c >= peli.noppa.noppa(100);
    if (vaikutti) {
      t += "Loitsu onnistuu";
    } else {
      t += "Loitsu epäonnistuu.";
      naytaEfekti(peli, kohde_joukkue, kohde_glad, Efektilaji::Loitsu2);
    }
  } else if (kone) {
    t += "Loitsu onnistuu.\nLoitsun kohde on " + kohde.nimi.trimmattu() + ".\n";
  }
  if (vaikutti) {
    // The race factor comes from the caster's race and whether this is a quick round.
    l.k = siunaus(peli, loitsija.rotu, pika);
    vaikuta(peli, l, tiedot.tyyppi, t);
  }
  paivitaLomakeJosNayttaa(peli, kohde_joukkue, kohde_glad);
  t += "\n\n";
  // A working spell trains the caster's casting, a resisted one the target's resistance; an
  // unresisted spell always trains the caster.
  opi(peli, l, vaikutti, paikka, t);

  naytaKommentti(peli, t);
  // In a quick round only the commentary is shown: no form and no OK to wait for.
  if (pika) return;
  if (!kone) naytaLomake(peli, joukkue, glad);
  naytaOk(peli);
}

}  // namespace ulvera
