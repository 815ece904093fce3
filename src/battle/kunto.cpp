// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/kunto.h"

#include <array>
#include <string_view>

#include "core/laskenta.h"
#include "core/vakiot.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Condition is a class 1..5 taken from kesto_nyt / kesto, and the sheet word, the commentary word
// and the attack and defence modifier all come from it. Every morale change goes through
// moraalimuutos, which clamps the value and redraws a sheet that shows the gladiator. kaato builds
// on it, and tyrmays credits the knock-out before setting the injury from how deep endurance fell.
// Each Peli overload only looks up the gladiator and calls the Gladiaattori version.
constexpr std::array<std::string_view, 6> kommenttisanat = {
    "", "terve", "lievästi haavoittunut", "vakavasti haavoittunut", "pahasti haavoittunut", "tajuton"};
constexpr std::array<std::string_view, 6> vammasanat = {
    "", "Ei vammoja", "Lieviä vammoja", "Vakavia vammoja", "Pahoja vammoja", "Tajuton"};

struct Moraalivali {
  float ala;
  float yla;
  std::string_view sana;
};
// Ranges hold whole numbers only, so a morale of 0.5 or -9.5 matches no range and gets an empty
// word.
constexpr std::array<Moraalivali, 9> moraalisanat = {{
    {-1000.0F, -10.0F, "Rikki"},
    {-9.0F, -7.0F, "Surkea"},
    {-6.0F, -4.0F, "Huono"},
    {-3.0F, -1.0F, "Heikko"},
    {0.0F, 0.0F, "Normaali"},
    {1.0F, 3.0F, "Tyydyttävä"},
    {4.0F, 6.0F, "Hyvä"},
    {7.0F, 9.0F, "Hieno"},
    {10.0F, 1000.0F, "Loistava"},
}};

}  // namespace

int16_t kuntoluokka(const Gladiaattori& g) {
  if (g.kesto <= 0) return kunto_tajuton;
  // The ratio and both limits stay in single precision: 1 of 3 is not below 0.33F.
  const float suhde = static_cast<float>(g.kesto_nyt) / static_cast<float>(g.kesto);
  if (suhde >= 1.0F) return kunto_terve;
  // kesto 9 with kesto_nyt 6 gives 0.666..., which is at least 0.66, so class 2.
  if (suhde >= 0.66F) return kunto_lievasti;
  if (suhde >= 0.33F) return kunto_vakavasti;
  // kesto_nyt 0 or below falls through to class 5.
  if (suhde > 0.0F) return kunto_pahasti;
  return kunto_tajuton;
}

int16_t kuntomuutos(const Gladiaattori& g) {
  switch (kuntoluokka(g)) {
    case kunto_terve:
    case kunto_lievasti: return 0;
    case kunto_vakavasti: return -10;
    default: return -20;
  }
}

std::string kuntosana(const Gladiaattori& g) {
  if (g.kesto_nyt >= 1) return std::string{kommenttisanat[static_cast<std::size_t>(kuntoluokka(g))]};
  // With kesto 20, kesto_nyt -20 or lower is "koomassa"; 0 down to -19 is "tajuton".
  if (g.kesto_nyt <= -g.kesto) return "koomassa";
  return "tajuton";
}

std::string vammasana(const Gladiaattori& g) {
  return std::string{vammasanat[static_cast<std::size_t>(kuntoluokka(g))]};
}

std::string moraalisana(const Gladiaattori& g) {
  for (const auto& vali : moraalisanat) {
    if (g.moraali >= vali.ala && g.moraali <= vali.yla) return std::string{vali.sana};
  }
  return {};
}

int16_t kuntoluokka(const Peli& peli, int16_t joukkue, int16_t glad) {
  return kuntoluokka(peli.maailma.gladiaattori(joukkue, glad));
}
int16_t kuntomuutos(const Peli& peli, int16_t joukkue, int16_t glad) {
  return kuntomuutos(peli.maailma.gladiaattori(joukkue, glad));
}
std::string kuntosana(const Peli& peli, int16_t joukkue, int16_t glad) {
  return kuntosana(peli.maailma.gladiaattori(joukkue, glad));
}
std::string vammasana(const Peli& peli, int16_t joukkue, int16_t glad) {
  return vammasana(peli.maailma.gladiaattori(joukkue, glad));
}
std::string moraalisana(const Peli& peli, int16_t joukkue, int16_t glad) {
  return moraalisana(peli.maailma.gladiaattori(joukkue, glad));
}

void moraalimuutos(Peli& peli, int16_t joukkue, int16_t glad, int16_t muutos) {
  float& moraali = peli.maailma.gladiaattori(joukkue, glad).moraali;
  moraali = rajaa(moraali + static_cast<float>(muutos), static_cast<float>(moraaliraja_ala),
                  static_cast<float>(moraaliraja_yla));
  paivitaLomakeJosNayttaa(peli, joukkue, glad);
}

void kaato(Peli& peli, int16_t joukkue, int16_t glad, int16_t uhri_joukkue, int16_t uhri_glad) {
  Gladiaattori& kaataja = peli.maailma.gladiaattori(joukkue, glad);
  // A gladiator who is not picked gets neither the count nor the morale change.
  if (kaataja.valittu == 0) return;
  kasvata(kaataja.kaadot);
  kasvata(kaataja.vuoden_kaadot);
  paivitaLomakeJosNayttaa(peli, joukkue, glad);
  moraalimuutos(peli, joukkue, glad, moraali_kaataja);
  if (uhri_glad >= 1) moraalimuutos(peli, uhri_joukkue, uhri_glad, moraali_kaadettu);
}

void loukkaannu(Peli& peli, int16_t joukkue, int16_t glad) {
  Gladiaattori& g = peli.maailma.gladiaattori(joukkue, glad);
  if (g.kesto_nyt >= 1) return;
  // kesto_nyt -10: 10 / 8 = 1.25 rounds down to 1, plus one gives 2 months; -40 gives 6, capped to
  // 5.
  const int kuukausia = alaspain(-static_cast<double>(g.kesto_nyt) / 8.0) + 1;
  g.loukkaantunut = static_cast<int16_t>(kuukausia > pisin_vamma ? pisin_vamma : kuukausia);
}

void tyrmays(Peli& peli, int16_t kaataja_joukkue, int16_t kaataja_glad, int16_t joukkue, int16_t glad,
             int16_t kesto_ennen) {
  // A victim who was already unconscious credits nobody, but his injury is still recomputed from
  // the new depth.
  if (kesto_ennen > 0) kaato(peli, kaataja_joukkue, kaataja_glad, joukkue, glad);
  loukkaannu(peli, joukkue, glad);
  paivitaLomakeJosJoukkue(peli, joukkue);
}

}  // namespace ulvera
