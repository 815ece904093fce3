// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/taistelijatyypit.h"

#include <algorithm>
#include <array>
#include <limits>

#include "peli/peli.h"
#include "core/vakiot.h"
#include "races/uusi_gladiaattori.h"

namespace ulvera {
namespace {

// The budget a single hire may use, whatever the team holds.
constexpr int32_t palkkausraja = 9999;

// The fee is widened to int32 before multiplying, so palkkakerroin times palkka cannot overflow
// int16.
int32_t palkkio(const Gladiaattori& g) { return int32_t{palkkakerroin} * g.palkka; }

bool rotuJoukkueessa(const Joukkue& joukkue, int16_t rotu) {
  for (int16_t g = 1; g <= joukkue.lkm; ++g) {
    if (joukkue.gladiaattorit[g].rotu == rotu) return true;
  }
  return false;
}

// Slot of the candidate to hire next, 0 when none qualifies.
int16_t valitseEhdokas(const Joukkue& ehdokkaat, const Joukkue& joukkue) {
  // A team holding 15000 still spends at most 9999 on one hire.
  const int32_t budjetti = std::min(palkkausraja, joukkue.rahat);
  const int16_t tarve = tarvittavaTyyppi(joukkue);
  int16_t valittu = 0;
  for (int16_t i = 1; i <= ehdokkaat.lkm; ++i) {
    const Gladiaattori& e = ehdokkaat.gladiaattorit[i];
    // A candidate is skipped if he costs too much, shares a race with anyone already in the team,
    // or is not of the needed type.
    if (palkkio(e) > budjetti || rotuJoukkueessa(joukkue, e.rotu) || taistelijatyyppi(e) != tarve) continue;
    // Only a strictly dearer fee replaces the choice, so on equal fees the lowest candidate slot
    // is kept.
    if (valittu == 0 || palkkio(e) > palkkio(ehdokkaat.gladiaattorit[valittu])) valittu = i;
  }
  return valittu;
}

// The fee is read and the record copied to slot lkm+1 before the candidate slots close the gap.
// The team's array must have room for one more.
void palkkaa(Joukkue& ehdokkaat, int16_t i, Joukkue& joukkue) {
  joukkue.rahat -= palkkio(ehdokkaat.gladiaattorit[i]);
  ++joukkue.lkm;
  joukkue.gladiaattorit[joukkue.lkm] = ehdokkaat.gladiaattorit[i];
  for (int16_t j = i; j < ehdokkaat.lkm; ++j) ehdokkaat.gladiaattorit[j] = ehdokkaat.gladiaattorit[j + 1];
  ehdokkaat.gladiaattorit[ehdokkaat.lkm] = Gladiaattori{};
  --ehdokkaat.lkm;
}

bool onJoukkue(int16_t joukkue) { return joukkue >= 1 && joukkue <= joukkueita; }

}  // namespace

int16_t taistelijatyyppi(const Gladiaattori& g) {
  // A three-way tie of mana, strength and speed makes a caster.
  if (g.mana >= std::max(g.voima, g.nopeus)) return manatyyppi;
  return g.voima > g.nopeus ? voimatyyppi : nopeustyyppi;
}

int16_t tarvittavaTyyppi(const Joukkue& joukkue) {
  // The counting is skipped for an empty or one-gladiator team.
  if (joukkue.lkm <= 1) return voimatyyppi;
  std::array<int, 4> maarat{};
  // maarat is indexed by type 1..3; index 0 stays unused.
  for (int16_t g = 1; g <= joukkue.lkm; ++g) ++maarat[taistelijatyyppi(joukkue.gladiaattorit[g])];
  // A type without a target share is never needed.
  std::array<float, 4> osuus{};
  for (int16_t t = voimatyyppi; t <= manatyyppi; ++t) {
    const int16_t tavoite = joukkue.tyyppiosuudet[t];
    // The share is count over target, and the lowest share is needed. With 2 strength, 1 speed and
    // 0 casters against 50/25/25, the shares are 0.04, 0.04 and 0, so a caster is needed.
    osuus[t] = tavoite > 0 ? static_cast<float>(maarat[t]) / static_cast<float>(tavoite)
                           : std::numeric_limits<float>::infinity();
  }
  // The <= comparisons send ties to the lower type number.
  if (osuus[1] <= osuus[2] && osuus[1] <= osuus[3]) return voimatyyppi;
  return osuus[2] <= osuus[3] ? nopeustyyppi : manatyyppi;
}

void palkkaaEhdokkaista(Maailma& maailma, int16_t joukkue) {
  if (!onJoukkue(joukkue)) return;
  Joukkue& ehdokkaat = maailma.joukkueet[0];
  Joukkue& j = maailma.joukkueet[joukkue];
  // Each hire removes one candidate and adds a gladiator, so the loop ends at four gladiators, no
  // money, or no candidate left.
  while (j.rahat > 0 && j.lkm < aloitusjoukkueen_koko) {
    const int16_t i = valitseEhdokas(ehdokkaat, j);
    if (i == 0) return;
    palkkaa(ehdokkaat, i, j);
  }
}

void aloitusjoukkue(Peli& peli, int16_t joukkue) {
  if (!onJoukkue(joukkue)) return;
  const Joukkue& j = peli.maailma.joukkueet[joukkue];
  // Reservations count as members, so a team that is full with them rolls no candidates.
  if (j.lkm + j.varatut >= maksimijoukkue) return;
  ehdokkaat(peli);
  palkkaaEhdokkaista(peli.maailma, joukkue);
}

}  // namespace ulvera
