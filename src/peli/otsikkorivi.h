// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The header strip above the working panels: the team, the date (and the battle
// round), the money and the race of the month.

#include <cstdint>
#include <string>

#include "core/vakiot.h"
#include "ui/esitys.h"

namespace ulvera {

struct Peli;

// The two small squares at the end of the pink strip: light red.
inline constexpr Vari otsikkorivin_ruutu{255, 128, 128};

// The header's date: "Maaliskuu 903 AD".
std::string kuukausiJaVuosi(int16_t kuukausi, int16_t vuosi);

// The header speaks for the team from now on; its texts are written from the world
// when the screens are refreshed (kirjoitaOtsikkorivi), so they never go stale.
void naytaOtsikossa(Peli& peli, int16_t joukkue);

// The header speaks for the current team; during a battle for its human side (the
// acting team when both sides are human).
void naytaOtsikossa(Peli& peli);

// Writes the header's texts, squares and colour for the team it speaks for; nothing
// before a game has named one.
void kirjoitaOtsikkorivi(Peli& peli);

// A message that belongs to one team: shown under that team's header and titled
// with its name, so in a hot seat nobody reads it as his own. The header stays
// with that team; the caller puts it back where it belongs.
void naytaJoukkueenViesti(Peli& peli, int16_t joukkue, const std::string& teksti,
                          Viestikuvake kuvake = Viestikuvake::Ei);

}  // namespace ulvera
