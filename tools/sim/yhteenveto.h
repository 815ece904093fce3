// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What ulvera-sim prints after a run: a few lines a season, or one JSON object.

#include <cstdint>
#include <string>

#include "simulaatio.h"

namespace ulvera {

std::string yhteenvetoTekstina(const Simulaatioasetukset& asetukset, const Simulaatiotulos& tulos,
                               int64_t millisekunteja);

// Keys: seed, years, players, difficulty, seasons (year, champion, cup_winner,
// battles, tables), battles, months, violations, unanswered_questions,
// resignations, newcomers, ended_early, history (month_fields, year_fields and
// teams: team, name, months and years as rows of those fields), elapsed_ms.
std::string yhteenvetoJsonina(const Simulaatioasetukset& asetukset, const Simulaatiotulos& tulos,
                              int64_t millisekunteja);

}  // namespace ulvera
