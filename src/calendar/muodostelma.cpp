// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/muodostelma.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/areena.h"
#include "calendar/cup.h"
#include "calendar/kaupunki.h"
#include "calendar/ottelupaiva.h"
#include "calendar/sarja.h"
#include "calendar/talous.h"
#include "core/teksti.h"
#include "economy/taistelijatyypit.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"
#include "peli/sallitut.h"
#include "races/alokas.h"
#include "sivut/lomake.h"

namespace ulvera {
namespace {

// A month outside 1..12 is treated as a break.
int16_t kuukaudenLaji(int16_t kuukausi) {
  return kuukausi >= 1 && kuukausi <= 12 ? kuukausityyppi[static_cast<std::size_t>(kuukausi)] : kuukausi_tauko;
}

Joukkue& nykyinen(Peli& peli) { return peli.maailma.joukkueet[peli.maailma.nykyjoukkue]; }

// Formation places are numbered 1..muodostelmapaikkoja.
bool onPaikka(int paikka) { return paikka >= 1 && paikka <= muodostelmapaikkoja; }

// The portrait from the gladiator's race; the other fields are set per place or bench spot by the
// caller.
Muodostelmakuva muotokuva(const Gladiaattori& g) { return Muodostelmakuva{false, g.rotu, true, false}; }

// Place p (1..6) of the panel from the team's formation.
void piirraPaikka(Peli& peli, int paikka) {
  // Formation places are 1-based while the panel pictures are 0-based, so place p draws into
  // muoto[p - 1]. An empty place (0) or a slot outside 1..lkm draws an empty picture, and only a
  // filled picture can be framed.
  const Joukkue& j = nykyinen(peli);
  const int16_t g = j.muodostelma[static_cast<std::size_t>(paikka)];
  Muodostelmakuva& kuva = peli.naytto.muodostelma.muoto[static_cast<std::size_t>(paikka - 1)];
  kuva = g >= 1 && g <= j.lkm ? muotokuva(j.gladiaattorit[g]) : Muodostelmakuva{};
  kuva.kohdistettu = !kuva.tyhja && g == peli.naytto.muodostelma.valinta;
}

void piirraPaikat(Peli& peli) {
  for (int p = 1; p <= muodostelmapaikkoja; ++p) piirraPaikka(peli, p);
}

void piirraPenkki(Peli& peli) {
  const Joukkue& j = nykyinen(peli);
  // All maksimijoukkue spots are drawn, with those past lkm emptied. An unavailable gladiator is
  // crossed out, and sijoitettu comes from muodostelmapaikka.
  for (int i = 1; i <= maksimijoukkue; ++i) {
    Muodostelmakuva& kuva = peli.naytto.muodostelma.muotit[static_cast<std::size_t>(i - 1)];
    if (i > j.lkm) {
      kuva = Muodostelmakuva{};
      continue;
    }
    const Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(i)];
    kuva = muotokuva(g);
    kuva.kaytossa = saatavilla(g);
    kuva.ruksi = !kuva.kaytossa;
    kuva.kohdistettu = i == peli.naytto.muodostelma.valinta;
    kuva.sijoitettu = muodostelmapaikka(j, static_cast<int16_t>(i));
  }
}

bool onJoukkueessa(const Joukkue& j, int slot) { return slot >= 1 && slot <= j.lkm; }

// 0 when the selection is no team slot, otherwise the selected gladiator's formation place, which
// is 0 when he stands in none.
int16_t valitunPaikka(Peli& peli) {
  const int16_t valinta = peli.naytto.muodostelma.valinta;
  return onJoukkueessa(nykyinen(peli), valinta) ? muodostelmapaikka(nykyinen(peli), valinta) : int16_t{0};
}

// The line under the bench: how the panel is used, or what the next click does with
// the one picked up.
void paivitaOhje(Peli& peli) {
  Muodostelmapaneeli& fosa = peli.naytto.muodostelma;
  const Joukkue& j = nykyinen(peli);
  // The general help shows when nothing is picked up or the selection is no team slot. Otherwise
  // the line names the picked-up gladiator and, if he already stands in a place, adds the
  // bench-click removal that napsautaPenkkia performs.
  if (!fosa.nostettu || !onJoukkueessa(j, fosa.valinta)) {
    fosa.ohje =
        "Valitse gladiaattori napsauttamalla ja napsauta sitten paikkaa – tai raahaa. Numeronäppäimet 1–6 "
        "asettavat valitun, Delete poistaa.";
    return;
  }
  fosa.ohje = j.gladiaattorit[static_cast<std::size_t>(fosa.valinta)].nimi.trimmattu() +
              " on valittu: napsauta paikkaa, jolle hän asettuu.";
  if (valitunPaikka(peli) != 0) fosa.ohje += " Penkin napsautus poistaa hänet muodostelmasta.";
}

// Bench, places and the line under them, after anything that changes them.
void piirraKaikki(Peli& peli) {
  // Bench first, then places, then the help line, which reads the same selection state.
  piirraPenkki(peli);
  piirraPaikat(peli);
  paivitaOhje(peli);
}

// The chosen one is framed; the own team's sheet follows as a click on his portrait
// would. While the opponent is on the sheet the sheet stays his.
void valitse(Peli& peli, int slot) {
  // The sheet follows the selection only while the own team is shown (katseltava == 0).
  peli.naytto.muodostelma.valinta = static_cast<int16_t>(slot);
  piirraKaikki(peli);
  if (peli.naytto.katseltava == 0) hkuvaa(peli, static_cast<int16_t>(slot));
}

// The wage label in osalabel[3] comes from palkkamenot of the current team, so every handler that
// changes the formation calls it again.
void paivitaPalkkalabel(Peli& peli) {
  peli.naytto.muodostelma.osalabel[3].teksti = "Kuukauden palkkamenosi tällä taistelumuodostelmalla :" +
                                                muunna(palkkamenot(nykyinen(peli))) + " kr.";
}

// Every panel handler below returns at once unless formation input is allowed.
bool paneeliAuki(const Peli& peli) { return sallittu(peli, Syote::Muodostelma); }

// fosa_nappi(1): the opponent's team on the sheet, or back to the own team. The
// gladiator menu stays disabled either way: the matches have started.
void vaihdaVastustajanNakyma(Peli& peli) {
  // A toggle: naytaOmaJoukkue restores the own team and the button caption; with no opponent this
  // month nothing happens.
  Maailma& m = peli.maailma;
  if (peli.naytto.katseltava != 0) return naytaOmaJoukkue(peli);
  const int16_t vastustaja = kuukaudenVastustaja(m, m.nykyjoukkue);
  if (vastustaja == 0) return;
  peli.naytto.katseltava = vastustaja;
  naytaLomake(peli, vastustaja, 1);
  peli.naytto.muodostelma.fosa_nappi[1].teksti = "Näytä oma joukkue";
}

// Empties every place and clears all chosen flags, then redraws and updates the wage label.
void tyhjennaNappi(Peli& peli) {
  tyhjennaMuodostelma(nykyinen(peli));
  piirraKaikki(peli);
  paivitaPalkkalabel(peli);
}

// Fills as many places as the month allows, 6 in a league or cup month.
void automaattinenNappi(Peli& peli) {
  automaattinenMuodostelma(peli, peli.maailma.nykyjoukkue, taistelijoitaKuukaudessa(peli.maailma.kuukausi));
  piirraKaikki(peli);
  paivitaPalkkalabel(peli);
}

// The lock is released before the city is shown; naytaKaupunki sets the turn code to Kaupunki, so
// the following lepotila resets the city's view and opponent button.
void takaisinKaupunkiin(Peli& peli) {
  vapautaLukitus(peli);
  naytaOmaJoukkue(peli);
  naytaKaupunki(peli);
  lepotila(peli);
}

// True when any gladiator in slots 1..lkm is marked chosen.
bool joku_valittu(const Joukkue& j) {
  for (int g = 1; g <= j.lkm; ++g) {
    if (j.gladiaattorit[static_cast<std::size_t>(g)].valittu == 1) return true;
  }
  return false;
}

// True when any gladiator in slots 1..lkm could fight.
bool joku_saatavilla(const Joukkue& j) {
  for (int g = 1; g <= j.lkm; ++g) {
    if (saatavilla(j.gladiaattorit[static_cast<std::size_t>(g)])) return true;
  }
  return false;
}

}  // namespace

// Drops the opponent view and shows the current team's sheet at its current gladiator.
void naytaOmaJoukkue(Peli& peli) {
  Maailma& m = peli.maailma;
  peli.naytto.katseltava = 0;
  naytaLomake(peli, m.nykyjoukkue, m.nykyglad);
  peli.naytto.muodostelma.fosa_nappi[1].teksti = "Näytä vastustajan joukkue";
}

// A gladiator is available when he is not injured (loukkaantunut < 1) and has kesto_nyt left.
bool saatavilla(const Gladiaattori& g) { return g.loukkaantunut < 1 && g.kesto_nyt > 0; }

int16_t kuukaudenVastustaja(const Maailma& maailma, int16_t joukkue) {
  const int16_t kk = maailma.kuukausi;
  switch (kuukaudenLaji(kk)) {
    case kuukausi_sarja: return sarjavastustaja(maailma, joukkue, kk);
    case kuukausi_cup: return cupvastustaja(maailma, joukkue, kk);
    default: return 0;
  }
}

// Six places in a league or cup month; 0 in a break or an invalid month.
int16_t taistelijoitaKuukaudessa(int16_t kuukausi) {
  return kuukaudenLaji(kuukausi) == kuukausi_tauko ? int16_t{0} : muodostelmapaikkoja;
}

// Clears all places and the chosen flag of every slot in the array, including those past lkm.
void tyhjennaMuodostelma(Joukkue& joukkue) {
  joukkue.muodostelma = {};
  for (auto& g : joukkue.gladiaattorit) g.valittu = 0;
}

// Scores each gladiator by kovuusVarusteineen, doubled when he is of the month's race. Each of
// maara rounds then picks the highest-scoring gladiator who is available and not yet chosen; the
// strict < keeps the lower slot on a tie. When none is eligible, paras stays 0 and picking stops
// early.
void automaattinenMuodostelma(Peli& peli, int16_t joukkue, int16_t maara) {
  Joukkue& j = peli.maailma.joukkueet[joukkue];
  tyhjennaMuodostelma(j);
  std::array<int, maksimijoukkue + 1> pisteet{};
  // Slot 0 is the starting candidate, so any real score above -9999 beats it.
  pisteet[0] = -9999;
  for (int i = 1; i <= j.lkm; ++i) {
    const Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(i)];
    pisteet[static_cast<std::size_t>(i)] = kovuusVarusteineen(peli.luettelot, g);
    if (g.rotu == peli.maailma.kuukauden_rotu) pisteet[static_cast<std::size_t>(i)] *= 2;
  }
  for (int k = 0; k < maara; ++k) {
    std::size_t paras = 0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(j.lkm); ++i) {
      const Gladiaattori& g = j.gladiaattorit[i];
      if (saatavilla(g) && g.valittu == 0 && pisteet[paras] < pisteet[i]) paras = i;
    }
    if (paras == 0) break;
    j.gladiaattorit[paras].valittu = 1;
  }
  // Places are filled by type: all chosen voimatyyppi gladiators first, then nopeustyyppi, then
  // every other type, each group in slot order. Example: chosen slots 2 (nopeus), 4 (voima) and 5
  // (other) give places 1 = 4, 2 = 2, 3 = 5.
  std::size_t paikka = 1;
  for (int16_t tyyppi : {voimatyyppi, nopeustyyppi, manatyyppi}) {
    for (int16_t i = 1; i <= j.lkm; ++i) {
      const Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(i)];
      if (g.valittu != 1) continue;
      const int16_t oma = taistelijatyyppi(g);
      const bool tassa = tyyppi == manatyyppi ? oma != voimatyyppi && oma != nopeustyyppi : oma == tyyppi;
      if (tassa && paikka <= muodostelmapaikkoja) j.muodostelma[paikka++] = i;
    }
  }
}

// The formation and chosen flags are reset on every opening, so each team's formation is built
// from empty; the selection starts at gladiator 1, or 0 for an empty team, with nothing picked up.
void avaaMuodostelma(Peli& peli, int16_t joukkue) {
  Maailma& m = peli.maailma;
  m.nykyjoukkue = joukkue;
  tyhjennaMuodostelma(m.joukkueet[joukkue]);
  peli.naytto.muodostelma.valinta = m.joukkueet[joukkue].lkm > 0 ? int16_t{1} : int16_t{0};
  peli.naytto.muodostelma.nostettu = false;
  piirraKaikki(peli);
  Naytto& n = peli.naytto;
  Muodostelmapaneeli& fosa = n.muodostelma;
  peli.vuoro.koodi = Ruutu::Muodostelma;
  // The first label names the match kind: a CUP match in a cup month, otherwise a league match.
  const bool cup = kuukaudenLaji(m.kuukausi) == kuukausi_cup;
  fosa.osalabel[0].teksti = std::string{"Tee tähän joukkueesi taistelumuodostelma seuraavaan "} +
                            (cup ? "CUP-otteluun." : "sarjaotteluun.");
  fosa.osalabel[1].teksti =
      "Vastustajasi on " + m.joukkueet[kuukaudenVastustaja(m, joukkue)].nimi.trimmattu() + ".";
  fosa.fosa_nappi[1].teksti = "Näytä vastustajan joukkue";
  paivitaPalkkalabel(peli);
  n.paneeli = Paneeli::Muodostelma;
  n.ikkuna = Ikkuna::Paa;
  naytaKommentti(peli, "Taisteluun voi osallistua enintään 6 gladiaattoria.");
}

// The source is either a bench slot 1..lkm or a place encoded as place + paikan_tunniste.
void pudotaPaikalle(Peli& peli, int paikka, int lahde) {
  if (!paneeliAuki(peli) || !onPaikka(paikka)) return;
  Joukkue& j = nykyinen(peli);
  auto& muodostelma = j.muodostelma;
  const auto p = static_cast<std::size_t>(paikka);
  if (lahde >= 1 && lahde <= j.lkm) {
    Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(lahde)];
    // Only what the bench offers can be dropped: a crossed-out gladiator cannot be dragged.
    if (!saatavilla(g)) return;
    for (int q = 1; q <= muodostelmapaikkoja; ++q) {
      if (muodostelma[static_cast<std::size_t>(q)] == lahde) return;
    }
    if (muodostelma[p] != 0) j.gladiaattorit[static_cast<std::size_t>(muodostelma[p])].valittu = 0;
    muodostelma[p] = static_cast<int16_t>(lahde);
    g.valittu = 1;
  } else if (onPaikka(lahde - paikan_tunniste)) {
    const auto q = static_cast<std::size_t>(lahde - paikan_tunniste);
    if (muodostelma[q] == 0) return;  // an empty place cannot be dragged
    std::swap(muodostelma[p], muodostelma[q]);
  } else {
    return;
  }
  piirraKaikki(peli);
  paivitaPalkkalabel(peli);
}

// Only a place source does anything: its occupant loses his chosen flag and the place empties; a
// bench spot dropped on the bench changes nothing.
void pudotaPenkille(Peli& peli, int lahde) {
  if (!paneeliAuki(peli)) return;
  Joukkue& j = nykyinen(peli);
  const int q = lahde - paikan_tunniste;
  if (onPaikka(q)) {
    int16_t& paikalla = j.muodostelma[static_cast<std::size_t>(q)];
    if (paikalla != 0) j.gladiaattorit[static_cast<std::size_t>(paikalla)].valittu = 0;
    paikalla = 0;
    piirraKaikki(peli);
  }
  paivitaPalkkalabel(peli);
}

// Moves the selection by suunta, clamped to 1..lkm, without picking anyone up.
void siirraPenkinValintaa(Peli& peli, int suunta) {
  const int lkm = nykyinen(peli).lkm;
  if (!paneeliAuki(peli) || lkm < 1) return;
  valitse(peli, std::clamp(peli.naytto.muodostelma.valinta + suunta, 1, lkm));
}

// Picks the gladiator up, so the next place click sets him there.
void valitsePenkilta(Peli& peli, int slot) {
  if (!paneeliAuki(peli) || !onJoukkueessa(nykyinen(peli), slot)) return;
  peli.naytto.muodostelma.nostettu = true;
  valitse(peli, slot);
}

// The pick-up ends first. A selected gladiator who already stands in a place moves as a place
// source, so the two places swap; otherwise he comes from the bench. Example: selected in place 3,
// a click on place 1 passes 3 + paikan_tunniste and swaps places 1 and 3.
void asetaValittuPaikalle(Peli& peli, int paikka) {
  if (!paneeliAuki(peli)) return;
  const int16_t valinta = peli.naytto.muodostelma.valinta;
  if (valinta < 1) return;
  peli.naytto.muodostelma.nostettu = false;
  const int16_t oma = valitunPaikka(peli);
  pudotaPaikalle(peli, paikka, oma != 0 ? oma + paikan_tunniste : valinta);
  paivitaOhje(peli);
}

// Takes the selected gladiator out of his place, if he has one, and ends the pick-up.
void poistaValittuPaikalta(Peli& peli) {
  if (!paneeliAuki(peli)) return;
  peli.naytto.muodostelma.nostettu = false;
  const int16_t oma = valitunPaikka(peli);
  if (oma != 0) pudotaPenkille(peli, oma + paikan_tunniste);
  paivitaOhje(peli);
}

void napsautaPenkkia(Peli& peli, int slot) {
  if (!paneeliAuki(peli)) return;
  const Muodostelmapaneeli& fosa = peli.naytto.muodostelma;
  // A click on his own portrait or an empty bench spot, while he is picked up and placed, removes
  // him. A click on another gladiator picks that one up, and any other click only ends the
  // pick-up.
  const bool omaKuva = slot == fosa.valinta || !onJoukkueessa(nykyinen(peli), slot);
  if (fosa.nostettu && omaKuva && valitunPaikka(peli) != 0) return poistaValittuPaikalta(peli);
  if (onJoukkueessa(nykyinen(peli), slot)) return valitsePenkilta(peli, slot);
  peli.naytto.muodostelma.nostettu = false;
  paivitaOhje(peli);
}

void napsautaPaikkaa(Peli& peli, int paikka) {
  if (!paneeliAuki(peli) || !onPaikka(paikka)) return;
  const int16_t paikalla = nykyinen(peli).muodostelma[static_cast<std::size_t>(paikka)];
  // With someone picked up, or on an empty place, the click places the selection. Otherwise it
  // picks up the place's occupant.
  if (peli.naytto.muodostelma.nostettu || paikalla == 0) return asetaValittuPaikalle(peli, paikka);
  valitsePenkilta(peli, paikalla);
}

// Buttons 0..3: back to the city, opponent view, empty, automatic; any other number is ignored.
void fosaNappi(Peli& peli, int i) {
  if (!paneeliAuki(peli)) return;
  switch (i) {
    case 0: return takaisinKaupunkiin(peli);
    case 1: return vaihdaVastustajanNakyma(peli);
    case 2: return tyhjennaNappi(peli);
    case 3: return automaattinenNappi(peli);
    default: return;
  }
}

// The own team is shown first. With nobody chosen, the player is refused while someone could still
// fight; with everyone unavailable the match is forfeited with a message and play goes on.
void taisteluAlkakoon(Peli& peli) {
  if (!paneeliAuki(peli)) return;
  Maailma& m = peli.maailma;
  naytaOmaJoukkue(peli);
  const Joukkue& j = nykyinen(peli);
  if (!joku_valittu(j)) {
    if (joku_saatavilla(j)) {
      peli.esitys.naytaViesti("Taisteluun täytyy valita vähintään yksi gladiaattori!");
      return;
    }
    peli.esitys.naytaViesti("Joudut luovuttamaan ottelun, koska kaikki gladiaattorisi ovat loukkaantuneet!",
                            j.nimi.trimmattu());
  }
  // aloitaOttelut and this function both open teams in ascending order, so the first team still at
  // 0 is the one just edited; it is marked ready. The next one at 0 gets its formation panel, and
  // when none is left the matches are played.
  bool merkitty = false;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (m.muodostelma_valmis[static_cast<std::size_t>(t)] != 0) continue;
    if (!merkitty) {
      m.muodostelma_valmis[static_cast<std::size_t>(t)] = 1;
      merkitty = true;
      continue;
    }
    m.nykyglad = 1;
    naytaLomake(peli, t, 1);
    naytaOtsikossa(peli, t);
    return avaaMuodostelma(peli, t);
  }
  pelaaOttelut(peli);
}

}  // namespace ulvera
