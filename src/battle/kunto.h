// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Condition, injuries and morale: what a gladiator's current endurance means, the
// words the commentary and the sheet use for it, and the one way morale changes.

#include <cstdint>
#include <string>

#include "core/tietueet.h"

namespace ulvera {

struct Peli;

// Condition classes by kesto_nyt / kesto.
inline constexpr int16_t kunto_terve = 1;
inline constexpr int16_t kunto_lievasti = 2;
inline constexpr int16_t kunto_vakavasti = 3;
inline constexpr int16_t kunto_pahasti = 4;
inline constexpr int16_t kunto_tajuton = 5;

inline constexpr int16_t pisin_vamma = 5;  // months

// 1 fit .. 5 unconscious. A gladiator without endurance (kesto <= 0) is class 5.
int16_t kuntoluokka(const Gladiaattori& g);
int16_t kuntoluokka(const Peli& peli, int16_t joukkue, int16_t glad);

// 0, -10 or -20 to every attack and defence value.
int16_t kuntomuutos(const Gladiaattori& g);
int16_t kuntomuutos(const Peli& peli, int16_t joukkue, int16_t glad);

// The condition word of the commentary after damage: "terve" .. "tajuton", "koomassa".
std::string kuntosana(const Gladiaattori& g);
std::string kuntosana(const Peli& peli, int16_t joukkue, int16_t glad);

// The condition word of the sheet: "Ei vammoja" .. "Tajuton".
std::string vammasana(const Gladiaattori& g);
std::string vammasana(const Peli& peli, int16_t joukkue, int16_t glad);

// "Rikki" .. "Loistava"; empty for a value between the whole-number ranges.
std::string moraalisana(const Gladiaattori& g);
std::string moraalisana(const Peli& peli, int16_t joukkue, int16_t glad);

// Every morale change goes through here: kept inside moraaliraja_ala..moraaliraja_yla,
// and the sheet is redrawn when it shows the gladiator.
void moraalimuutos(Peli& peli, int16_t joukkue, int16_t glad, int16_t muutos);

// Credits a knock-out to a picked gladiator (nothing at all for one left out of the
// formation). A victim is given with uhri_glad >= 1; he loses morale.
void kaato(Peli& peli, int16_t joukkue, int16_t glad, int16_t uhri_joukkue = 0, int16_t uhri_glad = 0);

// Injury months of a knocked-out gladiator (kesto_nyt < 1) from how deep he fell:
// 0..-7 one month, each further 8 points one more, at most five. A conscious
// gladiator is left as he is.
void loukkaannu(Peli& peli, int16_t joukkue, int16_t glad);

// The knock-out sequence, after damage has brought kesto_nyt below 1: the one who
// caused it is credited when the victim was conscious before the damage
// (kesto_ennen > 0), then the injury is set and the sheet redrawn if it shows the
// victim's team. The battle lays the figure down itself (its lying picture).
void tyrmays(Peli& peli, int16_t kaataja_joukkue, int16_t kaataja_glad, int16_t joukkue, int16_t glad,
             int16_t kesto_ennen);

}  // namespace ulvera
