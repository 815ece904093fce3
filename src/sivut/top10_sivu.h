// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed-pitch page of a gladiator TOP 10 list, and the year's kill list built
// on it, which the statistics menu and the year end both show.

#include <string>
#include <vector>

#include "core/top10.h"

namespace ulvera {

struct Luettelot;
struct Maailma;
struct Peli;

// A ranked value as the list writes it: shortest decimal form, no zero before the
// point, cut to five characters (one kill in three matches reads ".3333").
std::string top10Arvo(float arvo);

// The header line of a TOP 10 page; a gladiator TOP 10 puts one more line feed after it.
std::string top10Otsikkorivi(const std::string& sarake);

// One ranked row after its two line feeds: the name and the team name as stored (their
// blanks line up the columns), the race name trimmed.
std::string top10Sivurivi(int sija, const std::string& nimi, const std::string& rotu, const std::string& arvo,
                          const std::string& joukkue);

// The page text of a gladiator TOP 10: header with the value column `sarake`, then
// one row per ranked gladiator (names as stored, so the columns line up).
std::string top10Sivu(const Luettelot& luettelot, const Maailma& maailma, const std::vector<Top10Rivi>& rivit,
                      const std::string& sarake);

// The year's best ten killers by vuoden_kaadot; the first is the year's best
// killer even without a kill.
std::vector<Top10Rivi> vuodenKaatajat(Maailma& maailma);

// "Kaadot": ranks the year's killers and shows the page. Returns the ranking.
std::vector<Top10Rivi> naytaVuodenKaadot(Peli& peli);

}  // namespace ulvera
