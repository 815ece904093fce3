// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/koulu.h"

#include <array>

#include "core/luettelot.h"
#include "core/maailma.h"
#include "core/vakiot.h"
#include "races/rodut.h"

namespace ulvera {
namespace {

// Raises a skill by one but never above maksimikyky; a skill already at the cap stays as it is.
void teravoita(int16_t& taito) {
  if (taito < maksimikyky) ++taito;
}

// Attribute number -> field; 0 is not an attribute.
constexpr std::array<int16_t Gladiaattori::*, 5> kentat = {nullptr, &Gladiaattori::voima, &Gladiaattori::nopeus,
                                                            &Gladiaattori::mana, &Gladiaattori::kesto};

}  // namespace

// No range check: ominaisuus must be 1..4, since entry 0 of kentat holds no field.
int16_t& ominaisuudenArvo(Gladiaattori& g, int ominaisuus) { return g.*kentat[static_cast<std::size_t>(ominaisuus)]; }

int16_t ominaisuudenArvo(const Gladiaattori& g, int ominaisuus) {
  return g.*kentat[static_cast<std::size_t>(ominaisuus)];
}

// Widened to int32 before multiplying so large values do not overflow int16. Example: an attribute
// at 12 costs 120 kr.
int32_t koulutuksenHinta(const Gladiaattori& g, int ominaisuus) {
  return int32_t{ominaisuudenArvo(g, ominaisuus)} * 10;
}

bool alleRodunMaksimin(const Luettelot& luettelot, const Gladiaattori& g, int ominaisuus) {
  return ominaisuudenArvo(g, ominaisuus) < rodunMaksimi(luettelot, g.rotu, ominaisuus);
}

// The attribute is raised first, so filling kesto_nyt and mana_nyt afterwards uses the new maximum
// when kesto or mana was the attribute trained.
void koulutusaskel(Maailma& maailma, int16_t joukkue, int16_t glad, int ominaisuus) {
  Gladiaattori& g = maailma.joukkueet[joukkue].gladiaattorit[glad];
  ++ominaisuudenArvo(g, ominaisuus);
  // Whatever was trained, the gladiator leaves the school rested.
  g.kesto_nyt = g.kesto;
  if (ominaisuus == ominaisuus_nopeus) {
    // Fist, the six weapon classes and dodge, attack and parry alike.
    for (auto& taito : g.kyky[kyky_hyokkays]) teravoita(taito);
    for (auto& taito : g.kyky[kyky_torjunta]) teravoita(taito);
  } else if (ominaisuus == ominaisuus_mana) {
    g.mana_nyt = g.mana;
    for (int paikka = 1; paikka <= maksimiloitsut; ++paikka) {
      auto& loitsu = g.loitsut[static_cast<std::size_t>(paikka)];
      // Element 1 of a slot holds the spell number and element 2 its casting skill; only slots
      // that hold a spell are sharpened.
      if (loitsu[1] != 0) teravoita(loitsu[2]);
    }
    teravoita(g.loitsunvastustus);
  }
}

}  // namespace ulvera
