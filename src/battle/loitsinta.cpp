// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/loitsinta.h"

#include "battle/ammunta.h"
#include "battle/lahitaistelu.h"
#include "battle/tekoaly.h"
#include "battle/tekoaly_loitsut.h"
#include "battle/vuorot.h"
#include "core/teksti.h"
#include "magic/loitsukirja.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

const Loitsu& loitsu_(const Peli& peli, int16_t loitsu) {
  // Indexed by spell number, so the callers' number must already be a valid row of the book.
  return peli.luettelot.loitsukirja[static_cast<std::size_t>(loitsu)];
}

// Spell types are numbered from 1 and the name table from 0, hence the minus one.
std::string tyypinNimi(int16_t tyyppi) { return std::string(loitsutyypit[static_cast<std::size_t>(tyyppi - 1)]); }

void lopetaKohteenValinta(Peli& peli) {
  // Returns the screen to the battle and drops the aiming cursor. It is called both on a failed
  // cast and once a target is taken.
  peli.vuoro.koodi = Ruutu::Taistelu;
  peli.naytto.tahtayskursori = false;
}

// Why the clicked gladiator cannot take the spell; empty when he can.
std::string kohteenEste(const Peli& peli, int16_t joukkue, int16_t glad, int16_t loitsu) {
  // The checks run in order: an active spell of the same type blocks every spell. A resisted spell
  // must then target an enemy, and a mana drain also needs mana to drain. Any other spell must
  // target a team-mate, except dispel, and healing needs a wound while dispel needs an active
  // effect.
  const Maailma& m = peli.maailma;
  const Gladiaattori& g = peli.maailma.gladiaattori(joukkue, glad);
  const int16_t t = loitsu_(peli, loitsu).tyyppi;
  if (vaikuttavaLoitsu(peli.luettelot, g, t) != 0) {
    return "Gladiaattoriin nimeltä " + g.nimi.trimmattu() + " vaikuttaa jo ennestään " + tyypinNimi(t) +
           "-tyyppinen loitsu.";
  }
  if (vastustettava(peli.luettelot, loitsu)) {
    if (joukkue == m.nykyjoukkue) return "Mutta sehän on joukkuetoveri.";
    if (t == tyyppi_ime_mana && g.mana_nyt < 1) return "Valitsemallasi gladiaattorilla ei ole manaa mitä imeä.";
    return {};
  }
  if (joukkue == m.vastustaja && t != tyyppi_poista_taikuus) return "Mutta sehän on vastustaja.";
  if (t == tyyppi_parannus && g.kesto_nyt == g.kesto) return "Valitsemasi gladiaattori ei ole haavoittunut.";
  if (t == tyyppi_poista_taikuus && !onVaikutuksia(peli, joukkue, glad)) {
    return "Valitsemallasi gladiaattorilla ei ole vaikuttavia loitsuja.";
  }
  return {};
}

}  // namespace

int16_t vaikuttavaLoitsu(const Luettelot& luettelot, const Gladiaattori& g, int16_t tyyppi) {
  // Scans slots 1..vaikutuspaikkoja and keeps the last match. Spell numbers outside 1..loitsuja
  // are skipped, and 0 means none was found.
  int16_t loytyi = 0;
  for (std::size_t s = 1; s <= vaikutuspaikkoja; ++s) {
    const int16_t loitsu = g.vaikutus[s][vaikutuksen_loitsu];
    if (loitsu > 0 && loitsu <= loitsuja && luettelot.loitsukirja[static_cast<std::size_t>(loitsu)].tyyppi == tyyppi) {
      loytyi = loitsu;
    }
  }
  return loytyi;
}

int16_t vaikuttavaLoitsu(const Peli& peli, int16_t joukkue, int16_t glad, int16_t tyyppi) {
  return vaikuttavaLoitsu(peli.luettelot, peli.maailma.gladiaattori(joukkue, glad), tyyppi);
}

bool onVaikutuksia(const Gladiaattori& g) {
  for (std::size_t s = 1; s <= vaikutuspaikkoja; ++s) {
    // Any nonzero slot counts, without checking that the number is in range.
    if (g.vaikutus[s][vaikutuksen_loitsu] != 0) return true;
  }
  return false;
}

bool onVaikutuksia(const Peli& peli, int16_t joukkue, int16_t glad) {
  return onVaikutuksia(peli.maailma.gladiaattori(joukkue, glad));
}

void poistaVaikutukset(Peli& peli, int16_t joukkue, int16_t glad) {
  Gladiaattori& g = peli.maailma.gladiaattori(joukkue, glad);
  // Resets slots 1..vaikutuspaikkoja; slot 0 is not touched.
  for (std::size_t s = 1; s <= vaikutuspaikkoja; ++s) g.vaikutus[s] = {};
}

int16_t loitsunPaikka(const Peli& peli, int16_t joukkue, int16_t glad, int16_t loitsu) {
  const Gladiaattori& g = peli.maailma.gladiaattori(joukkue, glad);
  int16_t paikka = 0;
  // Keeps the last matching slot, 1..maksimiloitsut; loitsut[i][1] is the spell number and 0 means
  // the gladiator does not know it.
  for (int16_t i = 1; i <= maksimiloitsut; ++i) {
    if (g.loitsut[static_cast<std::size_t>(i)][1] == loitsu) paikka = i;
  }
  return paikka;
}

void loitsukomento(Peli& peli, int i) {
  Maailma& m = peli.maailma;
  if (valitaanKohdetta(peli.vuoro.koodi)) return peli.esitys.naytaViesti(kohdeohje);
  // i is the zero-based key, 0..maksimiloitsut-1; it maps to spell slot i+1 below.
  if (i < 0 || i >= maksimiloitsut) return;
  const Gladiaattori& g = peli.maailma.gladiaattori(m.nykyjoukkue, m.nykyglad);
  if (lahitaistelussa(m, m.nykyjoukkue, m.nykyglad)) {
    return peli.esitys.naytaViesti(g.nimi.trimmattu() +
                                   " on vihollisen kanssa lähitaistelussa, eikä siksi voi heittää loitsuja.");
  }
  const auto paikka = static_cast<int16_t>(i + 1);
  const int16_t loitsu = g.loitsut[static_cast<std::size_t>(paikka)][1];
  if (loitsu == 0) return;
  // Stored first because aloitaLoitsu and the later target choice both read the spell from here.
  m.taistelu.heitettava_loitsu = loitsu;
  aloitaLoitsu(peli, m.nykyjoukkue, m.nykyglad, paikka);
}

void aloitaLoitsu(Peli& peli, int16_t joukkue, int16_t glad, int16_t i) {
  Maailma& m = peli.maailma;
  const int16_t loitsu = m.taistelu.heitettava_loitsu;
  const Loitsu& l = loitsu_(peli, loitsu);
  Gladiaattori& g = peli.maailma.gladiaattori(joukkue, glad);
  // Only the mana check speaks; loitsuTarpeen can refuse without a message here, and nothing is
  // spent then.
  if (g.mana_nyt < l.arvo) return peli.esitys.naytaViesti("Ei ole tarpeeksi manaa loitsun heittämiseen.");
  if (!loitsuTarpeen(peli, joukkue, glad, m.vastustaja, loitsu, false)) return;

  std::string t = g.nimi.trimmattu() + " heittää loitsua nimeltä " + l.nimi.trimmattu() + ".";
  const int r = peli.noppa.noppa(100);
  // A resisted spell is rolled against the target's resistance once he is chosen.
  const bool vastustetaan = vastustettava(peli.luettelot, loitsu);
  // With p at 100, a resisted spell never fails here, because r is at most 100; its own roll waits
  // for the target. Any other spell uses slot skill plus the battle modifier.
  const int p = vastustetaan ? 100
                             : g.loitsut[static_cast<std::size_t>(i)][2] + taistelumuutos(peli.luettelot, g);
  if (p < r) {
    // A failed cast costs its mana at once, while a successful one pays only in
    // valitseLoitsunKohde when the target is taken.
    g.mana_nyt = static_cast<int16_t>(g.mana_nyt - l.arvo);
    lopetaKohteenValinta(peli);
    naytaKommentti(peli, t + "\n" + "Loitsu (" + luku(p) + ") epäonnistui.");
    naytaLomake(peli, joukkue, glad);
    return naytaOk(peli);
  }
  if (!vastustetaan) t += "\nLoitsu (" + luku(p) + ") onnistui.";
  naytaKommentti(peli, t + "\n" + kohdeohje);
  naytaLomake(peli, joukkue, glad);
  // From here clicks go to valitseLoitsunKohde, and moves and spell keys are refused while this
  // mode lasts.
  peli.vuoro.koodi = Ruutu::LoitsuKohde;
  peli.naytto.tahtayskursori = true;
}

void valitseLoitsunKohde(Peli& peli, int16_t joukkue, int16_t glad) {
  Maailma& m = peli.maailma;
  // Clicks outside target mode do nothing.
  if (peli.vuoro.koodi != Ruutu::LoitsuKohde) return;
  const int16_t loitsu = m.taistelu.heitettava_loitsu;
  if (const std::string este = kohteenEste(peli, joukkue, glad, loitsu); !este.empty()) {
    // On a refusal the mode stays LoitsuKohde and no mana is spent, so the player can click
    // another gladiator.
    return peli.esitys.naytaViesti(este);
  }
  Gladiaattori& loitsija = peli.maailma.gladiaattori(m.nykyjoukkue, m.nykyglad);
  loitsija.mana_nyt = static_cast<int16_t>(loitsija.mana_nyt - loitsu_(peli, loitsu).arvo);
  lopetaKohteenValinta(peli);
  // The mode is left before resolving, so that ratkaiseLoitsu runs on the normal battle screen.
  ratkaiseLoitsu(peli, m.nykyjoukkue, m.nykyglad, joukkue, glad);
}

void tietokoneLoitsii(Peli& peli, int16_t i) {
  Maailma& m = peli.maailma;
  Gladiaattori& g = peli.maailma.gladiaattori(m.nykyjoukkue, m.nykyglad);
  const int16_t loitsu = g.loitsut[static_cast<std::size_t>(i)][1];
  // The target is chosen before anything is spent, so an empty choice costs nothing.
  const Loitsunkohde kohde = loitsunKohde(peli, loitsu);
  if (kohde.glad == 0) return vuoroOhi(peli);  // the choice never leads here; nothing is spent
  m.taistelu.heitettava_loitsu = loitsu;
  const Loitsu& l = loitsu_(peli, loitsu);
  // Mana is paid before the roll, so a failed computer cast still costs it, as the player's does.
  g.mana_nyt = static_cast<int16_t>(g.mana_nyt - l.arvo);

  const int r = peli.noppa.noppa(100);
  const int taito = g.loitsut[static_cast<std::size_t>(i)][2] + taistelumuutos(peli.luettelot, g);
  // A resisted spell skips this roll, as in aloitaLoitsu. It resolves straight on the chosen
  // target without entering target mode.
  if (!vastustettava(peli.luettelot, loitsu) && taito < r) {
    naytaKommentti(peli, g.nimi.trimmattu() + " heitti loitsun nimeltä " + l.nimi.trimmattu() + "(" + luku(taito) +
                             ")." + "\n" + "Loitsu epäonnistui.");
    return naytaOk(peli);
  }
  ratkaiseLoitsu(peli, m.nykyjoukkue, m.nykyglad, kohde.joukkue, kohde.glad);
}

}  // namespace ulvera
