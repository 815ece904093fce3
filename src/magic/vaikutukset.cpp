// SPDX-License-Identifier: GPL-3.0-or-later
#include "magic/vaikutukset.h"

#include "core/luettelot.h"
#include "core/vakiot.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Gives 0 for 0 or any number outside the table, so an empty effect slot adds nothing.
int loitsunArvo(const Luettelot& luettelot, int16_t loitsu) {
  if (loitsu < 1 || loitsu > loitsuja) return 0;
  return luettelot.loitsukirja[loitsu].arvo;
}

// What an acting spell of this effect slot is worth: its value times the multiplier.
int vaikutuksenVoima(const Luettelot& luettelot, const Gladiaattori& g, int16_t paikka) {
  // The spell in the slot gives its catalogue value, which is then scaled by the slot's own
  // multiplier. An empty slot yields 0 whatever the multiplier.
  return loitsunArvo(luettelot, g.vaikutus[paikka][vaikutuksen_loitsu]) *
         g.vaikutus[paikka][vaikutuksen_kerroin];
}

}  // namespace

// The base strength plus the slot's worth times voimakerroin. A strength spell of value 3 at
// multiplier 1 adds 3 * voimakerroin.
int tehollinenVoima(const Luettelot& luettelot, const Gladiaattori& g) {
  return g.voima + vaikutuksenVoima(luettelot, g, vaikutus_voimakkuus) * voimakerroin;
}

// Blessing and curse slots are weighed against each other before scaling, so equal ones cancel to
// 0 and a stronger curse gives a negative change.
int loitsumuutos(const Luettelot& luettelot, const Gladiaattori& g) {
  return (vaikutuksenVoima(luettelot, g, vaikutus_siunaus) -
          vaikutuksenVoima(luettelot, g, vaikutus_kirous)) *
         siunauskerroin;
}

// Looks the gladiator up by team and slot in the game's world and uses the game's own catalogue.
int loitsumuutos(const Peli& peli, int16_t joukkue, int16_t glad) {
  return loitsumuutos(peli.luettelot, peli.maailma.joukkueet[joukkue].gladiaattorit[glad]);
}

}  // namespace ulvera
