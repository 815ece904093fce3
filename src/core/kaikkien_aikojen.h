// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The all-time list of the best killers, kaikkien_aikojen[1..10]. A live entry
// (lajittelu 0) is a copy of a gladiator still in the league, rebuilt at every
// update; a frozen entry (lajittelu 1) remembers one who has left. In an entry,
// valittu holds the team and loukkaantunut the slot; kaadot -1 marks it empty.

#include <cstdint>

#include "core/tietueet.h"

namespace ulvera {

struct Maailma;

// An empty entry: kaadot -1, not frozen, nothing else of anybody.
Gladiaattori tyhjaKaataja();

// Every entry empty, as a new game starts.
void tyhjennaKaikkienAikojen(Maailma& maailma);

// Drops the live entries, keeps the frozen ones on top in their order and
// inserts the ten best killers of the league below every entry that has at least
// as many kills. Looks only at slots 1..lkm of teams 1..16.
void paivitaKaikkienAikojen(Maailma& maailma);

// Called while the gladiator is still in his slot, just before he leaves the
// league: the list is brought up to date and his entry, if he has one, frozen.
// He must be gone before the next update, or he is listed live a second time.
void jaadytaKaataja(Maailma& maailma, int16_t joukkue, int16_t paikka);

bool onJaadytetty(const Gladiaattori& merkinta);

}  // namespace ulvera
