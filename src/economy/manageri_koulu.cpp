// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/manageri_koulu.h"

#include <array>
#include <vector>

#include "peli/peli.h"
#include "economy/koulu.h"

namespace ulvera {
namespace {

// School needs more than this, so 5999 kr is refused and 6000 kr accepted.
constexpr int32_t koulun_raha_alaraja = 5999;

using Merkit = std::array<bool, maksimijoukkue + 1>;

// The youngest gladiator not yet handled, the lowest slot on a tie; 0 for none.
int16_t nuorinMerkitsematon(const Joukkue& j, const Merkit& merkit) {
  int16_t nuorin = 0;
  for (int16_t glad = 1; glad <= j.lkm && glad <= maksimijoukkue; ++glad) {
    if (merkit[static_cast<std::size_t>(glad)]) continue;
    if (nuorin == 0 || j.gladiaattorit[static_cast<std::size_t>(glad)].ika <
                           j.gladiaattorit[static_cast<std::size_t>(nuorin)].ika) {
      nuorin = glad;
    }
  }
  return nuorin;
}

// Attribute numbers 1..4 that are still below the race maximum.
std::vector<int> koulutettavat(const Luettelot& luettelot, const Gladiaattori& g) {
  std::vector<int> ominaisuudet;
  for (int i = 1; i <= 4; ++i) {
    if (alleRodunMaksimin(luettelot, g, i)) ominaisuudet.push_back(i);
  }
  return ominaisuudet;
}

enum class Jatko { SamaGladiaattori, Seuraava, Lopeta };

// One step for the gladiator: a random attribute below its maximum, if the team can
// pay for it.
Jatko koulutaKerran(Peli& peli, int16_t joukkue, int16_t glad) {
  Joukkue& j = peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)];
  const Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(glad)];
  const std::vector<int> vaihtoehdot = koulutettavat(peli.luettelot, g);
  if (vaihtoehdot.empty()) return Jatko::Seuraava;
  const int ominaisuus =
      vaihtoehdot[static_cast<std::size_t>(peli.noppa.noppa(static_cast<int>(vaihtoehdot.size())) - 1)];
  const int32_t hinta = koulutuksenHinta(g, ominaisuus);
  if (j.rahat < hinta) return Jatko::Lopeta;
  j.rahat -= hinta;
  koulutusaskel(peli.maailma, joukkue, glad, ominaisuus);
  return j.divisioona == 1 ? Jatko::SamaGladiaattori : Jatko::Lopeta;
}

}  // namespace

// Only a full team with more than 5999 kr in division 1 or 2 trains; division 2 goes ahead only
// when noppa(2) returns 1.
void tietokoneenKoulu(Peli& peli, int16_t joukkue) {
  const Joukkue& j = peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)];
  if (j.lkm != maksimijoukkue || j.rahat <= koulun_raha_alaraja) return;
  if (j.divisioona != 1 && j.divisioona != 2) return;
  if (j.divisioona == 2 && peli.noppa.noppa(2) != 1) return;
  Merkit merkit{};
  // The youngest gladiators go first; each is marked before training so he is taken only once.
  // Seuraava moves to the next gladiator, while Lopeta ends school for the whole team.
  for (int16_t glad = nuorinMerkitsematon(j, merkit); glad != 0; glad = nuorinMerkitsematon(j, merkit)) {
    merkit[static_cast<std::size_t>(glad)] = true;
    Jatko jatko = Jatko::SamaGladiaattori;
    while (jatko == Jatko::SamaGladiaattori) jatko = koulutaKerran(peli, joukkue, glad);
    if (jatko == Jatko::Lopeta) return;
  }
}

}  // namespace ulvera
