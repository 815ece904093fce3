// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tallennus_tarkistus.h"

#include <array>

#include "calendar/cup.h"
#include "core/maailma.h"
#include "economy/varusteet.h"

namespace ulvera {
namespace {

constexpr int16_t varvattavia_enintaan = 20;
constexpr int16_t vuosi_enintaan = 30000;
constexpr int16_t tulos_enintaan = 2;  // 0 not played, 1 won, 2 lost

constexpr bool valilla(int arvo, int ala, int yla) { return arvo >= ala && arvo <= yla; }
// Both bounds inclusive; teams are numbered 1..joukkueita, never 0.
constexpr bool onJoukkue(int t) { return valilla(t, 1, joukkueita); }

// Spell number 0 passes as well as 1..loitsuja.
bool onLoitsu(int numero) { return valilla(numero, 0, loitsuja); }

bool aseetKelpaavat(const Gladiaattori& g) {
  // A missile class must be empty (0), bow or crossbow; melee classes run from 0 up to laji_nuija.
  const bool heittoaseenLaji = g.heittoase_laji == 0 || g.heittoase_laji == laji_jousi || g.heittoase_laji == laji_varsijousi;
  return valilla(g.lahiase_laji, 0, laji_nuija) && valilla(g.lahiase, 0, aseita_lajissa) &&
         heittoaseenLaji && valilla(g.heittoase, 0, aseita_lajissa) && valilla(g.panssari, 0, panssareita);
}

bool loitsutKelpaavat(const Gladiaattori& g) {
  for (int i = 1; i <= maksimiloitsut; ++i) {
    // Only column 1, the spell number, is checked; casting skill, rounds and multiplier may hold
    // any value.
    if (!onLoitsu(g.loitsut[i][1])) return false;
  }
  for (int s = 1; s <= vaikutuspaikkoja; ++s) {
    if (!onLoitsu(g.vaikutus[s][1])) return false;
  }
  return true;
}

bool gladiaattoriKelpaa(const Gladiaattori& g) {
  return valilla(g.rotu, 0, rotuja - 1) && valilla(g.sankari, 0, sankareita) && aseetKelpaavat(g) &&
         loitsutKelpaavat(g);
}

bool cupKelpaa(const Joukkue& j) {
  for (int16_t k = 1; k <= cupkierroksia; ++k) {
    const auto& paikka = j.cup[k];
    // Match number runs up to the round's cupotteluja count and the result is 0..2; the side must
    // be 1 or 2 only when a match is set.
    if (!valilla(paikka[1], 0, cupotteluja(k)) || !valilla(paikka[3], 0, tulos_enintaan)) return false;
    if (paikka[1] > 0 && !valilla(paikka[2], 1, 2)) return false;
  }
  return true;
}

bool joukkueKelpaa(const Joukkue& j) {
  if (!valilla(j.tietokone, 0, 1) || !valilla(j.divisioona, 1, 4) || !valilla(j.sija, 1, 4)) return false;
  // Filled and reserved slots together must fit the nine slots: lkm 7 with varatut 3 is rejected.
  if (!valilla(j.lkm, 0, maksimijoukkue) || j.varatut < 0 || j.lkm + j.varatut > maksimijoukkue) return false;
  for (int g = 1; g <= j.lkm; ++g) {
    if (!gladiaattoriKelpaa(j.gladiaattorit[g])) return false;
  }
  for (int r = 1; r < static_cast<int>(j.sarjatulos.size()); ++r) {
    if (!valilla(j.sarjatulos[r], 0, tulos_enintaan)) return false;
  }
  for (int p = 1; p < static_cast<int>(j.muodostelma.size()); ++p) {
    // Formation entries are gladiator slots 0..9, not compared against lkm.
    if (!valilla(j.muodostelma[p], 0, maksimijoukkue)) return false;
  }
  return cupKelpaa(j);
}

// Every (division, place) pair belongs to exactly one team, or the schedule has holes.
bool sarjapaikatKelpaavat(const Maailma& m) {
  std::array<bool, 16> varattu{};
  for (int t = 1; t <= joukkueita; ++t) {
    const Joukkue& j = m.joukkueet[t];
    // Division 4, place 4 gives cell 15; joukkueKelpaa has already checked both ranges, so the
    // index stays inside the array.
    bool& paikka = varattu[static_cast<std::size_t>(4 * (j.divisioona - 1) + j.sija - 1)];
    // Sixteen teams go into sixteen cells, so with no collision every cell is taken.
    if (paikka) return false;
    paikka = true;
  }
  return true;
}

bool poolKelpaa(const Maailma& m) {
  if (!valilla(m.varvattavia, 0, varvattavia_enintaan)) return false;
  for (int i = 1; i <= m.varvattavia; ++i) {
    const Gladiaattori& g = m.varvattavat[i];
    if (!gladiaattoriKelpaa(g)) return false;
    // A bidder is either ei_tarjousta or a real team number.
    if (tarjoaja(g) != ei_tarjousta && !onJoukkue(tarjoaja(g))) return false;
  }
  return true;
}

// A filled entry names his team and slot.
bool listaKelpaa(const Maailma& m) {
  for (std::size_t i = 1; i < m.kaikkien_aikojen.size(); ++i) {
    const Gladiaattori& g = m.kaikkien_aikojen[i];
    // kaadot -1 marks an empty entry, which is skipped.
    if (g.kaadot == -1) continue;
    if (!gladiaattoriKelpaa(g) || !valilla(g.valittu, 0, joukkueita) ||
        !valilla(g.loukkaantunut, 0, maksimijoukkue))
      return false;
  }
  return true;
}

bool tilaKelpaa(const Maailma& m) {
  if (!valilla(m.kuukausi, 1, 12) || !valilla(m.vuosi, 1, vuosi_enintaan)) return false;
  if (!valilla(m.kuukauden_rotu, 0, rotuja - 1) || !valilla(m.vaikeus, vaikeus_helppo, vaikeus_mahdoton)) return false;
  // The current team must be a human one; its index is used only after onJoukkue passed.
  if (!onJoukkue(m.nykyjoukkue) || m.joukkueet[m.nykyjoukkue].tietokone != 0) return false;
  if (!valilla(m.nykyglad, 0, maksimijoukkue)) return false;
  if (!valilla(m.varvays, 0, 1) || !valilla(m.tarjousvuoro, 0, joukkueita)) return false;
  // One past the last bidding round is accepted.
  if (!valilla(m.tarjouskierros, 0, tarjouskierroksia + 1)) return false;
  // Index 0 is skipped; every later item number must be 1..aseita_lajissa, never 0.
  for (std::size_t i = 1; i < m.kuukauden_tarjoukset.size(); ++i) {
    if (!valilla(m.kuukauden_tarjoukset[i], 1, aseita_lajissa)) return false;
  }
  return true;
}

}  // namespace

bool onKelvollinenTallennus(const Maailma& maailma) {
  for (int t = 1; t <= joukkueita; ++t) {
    if (!joukkueKelpaa(maailma.joukkueet[t])) return false;
  }
  // Teams go first because sarjapaikatKelpaavat indexes by division and place, which must already
  // be in range; && stops at the first failing check.
  return sarjapaikatKelpaavat(maailma) && poolKelpaa(maailma) && listaKelpaa(maailma) && tilaKelpaa(maailma);
}

}  // namespace ulvera
