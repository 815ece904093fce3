// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/konetaistelu.h"

#include <algorithm>
#include <vector>

#include "battle/kunto.h"
#include "battle/taistelun_loppu.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/peli.h"
#include "races/alokas.h"

namespace ulvera {
namespace {

// tietokoneottelu decides a match between two computer teams from each side's summed toughness
// with equipment plus a d100 roll. It then applies the results in order: the record through
// ottelunJalkeen, then injuries and morale losses, then knock-outs shared out by toughness, then
// experience and spell growth. A team with no picked gladiators fights with strength -9999, so it
// loses unless the other side is empty too.
constexpr int tyhjan_joukkueen_voima = -9999;
constexpr int voittajan_vammariski = 7;
constexpr int haviajan_vammariski = 35;
constexpr int16_t loitsutaidon_yla = 90;

struct Taistelija {
  int16_t glad;
  // The weight also decides who is credited in the knock-out lottery of jaaKaadot.
  int paino;  // toughness with equipment: who strikes the blows
};

std::vector<Taistelija> valitut(const Peli& peli, int16_t joukkue) {
  std::vector<Taistelija> lista;
  const Joukkue& j = peli.maailma.joukkueet[joukkue];
  for (int16_t g = 1; g <= j.lkm; ++g) {
    const Gladiaattori& gl = j.gladiaattorit[g];
    if (gl.valittu == 1) lista.push_back({g, kovuusVarusteineen(peli.luettelot, gl)});
  }
  return lista;
}

int voima(const std::vector<Taistelija>& lista) {
  int summa = 0;
  for (const auto& t : lista) summa += t.paino;
  return summa;
}

// kaadot knock-outs credited among the team's fighters, the tougher the likelier.
void jaaKaadot(Peli& peli, int16_t joukkue, const std::vector<Taistelija>& lista, int kaadot) {
  const int summa = voima(lista);
  if (summa <= 0) return;
  for (int k = 0; k < kaadot; ++k) {
    // Weighted pick: with weights 30 and 10, a roll up to 30 credits the first fighter and 31..40
    // the second.
    int r = peli.noppa.noppa(summa);
    for (const auto& t : lista) {
      r -= t.paino;
      if (r <= 0) {
        kaato(peli, joukkue, t.glad);
        break;
      }
    }
  }
}

// Experience marks of the match: up to `yla` in the weapons used, dodging for the winner.
void annaKokemus(Peli& peli, int16_t joukkue, const std::vector<Taistelija>& lista, bool voitti) {
  // Marks are set, not added: up to 3 per weapon for winners and up to 1 for losers; heroes
  // (sankari nonzero) are skipped entirely.
  const int yla = voitti ? 3 : 1;
  for (const auto& t : lista) {
    Gladiaattori& g = peli.maailma.joukkueet[joukkue].gladiaattorit[t.glad];
    if (g.sankari != 0) continue;
    const auto lahi = static_cast<std::size_t>(g.lahiase_laji);
    const auto heitto = static_cast<std::size_t>(g.heittoase_laji);
    g.kokemus[kyky_hyokkays][lahi] = peli.noppa.arvo_valilta(0, yla);
    g.kokemus[kyky_torjunta][lahi] = peli.noppa.arvo_valilta(0, yla);
    g.kokemus[kyky_hyokkays][heitto] = peli.noppa.arvo_valilta(0, yla);
    // Only winners can get a dodging mark.
    g.kokemus[kyky_hyokkays][kyky_vaisto] = voitti ? peli.noppa.arvo_valilta(0, 1) : int16_t{0};
    kehitaLoitsuja(peli, joukkue, t.glad, voitti);
  }
  // kehitaKykyja runs once per team, after every fighter's marks are set.
  kehitaKykyja(peli, joukkue);
}

// Both rolls must agree: a skill far below the bonus rises surely, one near the top rarely.
bool kasvaako(Peli& peli, int arvo, int bonus) {
  const int r1 = peli.noppa.noppa(100);
  const int r2 = peli.noppa.noppa(100);
  // Skill 50 with bonus 40 rises only when r1 > 10 and r2 < 90.
  return arvo < r1 + bonus && r2 - bonus < arvo;
}

}  // namespace

void arvoVamma(Peli& peli, int16_t joukkue, int16_t glad, int prosentti) {
  // A roll above prosentti means no injury: with 35, rolls up to 35 injure.
  if (peli.noppa.noppa(100) > prosentti) return;
  const int r = peli.noppa.noppa(20);
  // Rolls up to 10 give 2 months, up to 15 give 3, up to 18 give 4, and higher rolls give 5.
  const int16_t vamma = r <= 10 ? 2 : r <= 15 ? 3 : r <= 18 ? 4 : 5;
  peli.maailma.joukkueet[joukkue].gladiaattorit[glad].loukkaantunut = vamma;
  paivitaLomakeJosNayttaa(peli, joukkue, glad);
}

void kehitaLoitsuja(Peli& peli, int16_t joukkue, int16_t glad, bool voitti) {
  Gladiaattori& g = peli.maailma.joukkueet[joukkue].gladiaattorit[glad];
  const int a = voitti ? 40 : 20;
  const int b = a / 2;
  for (std::size_t i = 1; i <= maksimiloitsut; ++i) {
    // Column 1 zero marks an empty spell slot; column 2 holds the skill, which is capped at 90.
    if (g.loitsut[i][1] == 0) continue;
    int16_t& taito = g.loitsut[i][2];
    if (kasvaako(peli, taito, a)) {
      taito = static_cast<int16_t>(std::min<int>(taito + peli.noppa.noppa(2), loitsutaidon_yla));
    }
  }
  const int r1 = peli.noppa.noppa(100);
  const int r2 = peli.noppa.noppa(100);
  // Resistance uses half the bonus and also needs a noppa(3) roll of 1; it rises by one, up to 90.
  if (g.loitsunvastustus < b + r1 && r2 - b < g.loitsunvastustus && peli.noppa.noppa(3) == 1) {
    g.loitsunvastustus = static_cast<int16_t>(std::min<int>(g.loitsunvastustus + 1, loitsutaidon_yla));
  }
}

int16_t tietokoneottelu(Peli& peli, int16_t t1, int16_t t2) {
  const auto lista1 = valitut(peli, t1);
  const auto lista2 = valitut(peli, t2);
  const int w1 = voima(lista1) == 0 ? tyhjan_joukkueen_voima : voima(lista1);
  const int w2 = voima(lista2) == 0 ? tyhjan_joukkueen_voima : voima(lista2);
  const int heitto1 = peli.noppa.noppa(100);
  const int heitto2 = peli.noppa.noppa(100);
  // A tie goes to t1.
  const int16_t tulos = w1 + heitto1 >= w2 + heitto2 ? 1 : 2;
  const int16_t voittaja = tulos == 1 ? t1 : t2;
  const int16_t haviaja = tulos == 1 ? t2 : t1;
  const auto& voittajat = tulos == 1 ? lista1 : lista2;
  const auto& haviajat = tulos == 1 ? lista2 : lista1;

  ottelunJalkeen(peli, voittaja, haviaja);
  for (const auto& t : voittajat) {
    arvoVamma(peli, voittaja, t.glad, voittajan_vammariski);
    if (peli.maailma.joukkueet[voittaja].gladiaattorit[t.glad].loukkaantunut > 0) {
      moraalimuutos(peli, voittaja, t.glad, -1);
    }
  }
  for (const auto& t : haviajat) {
    arvoVamma(peli, haviaja, t.glad, haviajan_vammariski);
    Gladiaattori& g = peli.maailma.joukkueet[haviaja].gladiaattorit[t.glad];
    // Every loser is out for at least one month, even when the roll spared him.
    if (g.loukkaantunut < 1) g.loukkaantunut = 1;
    moraalimuutos(peli, haviaja, t.glad, -1);
  }
  const int n_voittajat = static_cast<int>(voittajat.size());
  // The winner is credited one knock-out per losing fighter; the loser gets noppa(winners) - 1,
  // and none when the winner fielded nobody.
  jaaKaadot(peli, voittaja, voittajat, static_cast<int>(haviajat.size()));
  if (n_voittajat > 0) jaaKaadot(peli, haviaja, haviajat, peli.noppa.noppa(n_voittajat) - 1);
  annaKokemus(peli, voittaja, voittajat, true);
  annaKokemus(peli, haviaja, haviajat, false);
  return tulos;
}

}  // namespace ulvera
