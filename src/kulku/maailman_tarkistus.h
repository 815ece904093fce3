// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules keep true of the whole world between a month start and the month's
// matches: every field within what the rules can reach, and the invariants that tie
// the fields together. The loader accepts only a file whose world passes, and the
// simulator checks every month of a long run with the same rules.
//
// Valid at every point where the game can be saved: after the month start has run
// (payments, valittu cleared, the year end in January, a fresh recruit pool, the
// auction started) and before the month's matches start. Everything holds there:
// every valittu is 0, every gladiator is healed and re-equipped (kesto_nyt = kesto,
// mana_nyt = mana, full missiles, no spell effect, no experience marks, injuries at
// most four months), money stays within bounds no arithmetic of the rules can
// overflow. One check belongs to the simulator alone: a computer team holds at most
// 20000 kr after a month whose salaries were paid (February..November); a player who
// resigns hands his money to the computer as it is.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vakiot.h"

namespace ulvera {

struct Luettelot;
struct Maailma;

// Money a team may hold either way: a month of the rules moves far less, so nothing
// the rules add or subtract can overflow.
inline constexpr int32_t raharaja = 1'000'000'000;

enum class Invariantti : uint8_t {
  Joukkuekoko,      // lkm 0..9, varatut >= 0, lkm + varatut <= 9
  Varaukset,        // varatut = the recruits the team holds, 0 after the auction
  Paikka,           // slots 1..lkm hold a race and a name, the slots above lkm are empty
  Muodostelma,      // places hold 0 or distinct slots 1..lkm; nobody picked yet
  Sarja,            // four teams a division, places 1..4 once each, sarjapaikat agrees
  Rahat,            // within the bounds; computer teams within the cap after the payments
  Tyytyvaisyys,     // 1..100
  Moraali,          // a whole number in -10..10
  Kyvyt,            // weapon skills and spell resistance 0..90
  Loitsut,          // spells 1..46 in slots 1..n, distinct, casting skill -90..90
  Ika,              // 20..35
  Kunto,            // healed, full missiles, no effects, no marks, injury 0..4
  Varusteet,        // weapon class and row, armour row on the catalogue
  Sankari,          // hero number 0..17, at most one hero in the league, aged 35
  Rotu,             // no team with two of one race, its held recruits included
  Pooli,            // 4..8 recruits, bids and hero entry as the auction leaves them
  KaikkienAikojen,  // ordered by kills, empty entries last, live entries still in their team
  Ominaisuudet,     // attributes within the race's dice, a hero's those of his template
  Laskurit,         // matches, kills and salary within a career's reach
  Joukkue,          // manager, name, the season's results and the career's records
  Cup,              // the way through the cup: a match of the round, a side, a result
  Tila              // calendar, turn and auction words
};

struct Rikkomus {
  Invariantti laji;
  std::string teksti;  // "joukkue 3 glad 2: moraali 11.5 ei ole kokonaisluku välillä -10..10"
};

// Which teams the computer ran at the previous check. A team whose manager was
// assassinated during the month start keeps his money, however much, until its
// first payments as a computer team cap it.
using Tietokoneet = std::array<bool, joukkueita + 1>;
Tietokoneet tietokoneidenJoukkueet(const Maailma& maailma);

// Every broken rule of the running world, with the place table built from the teams
// and the money cap of the computer teams, in team and slot order; empty when all hold.
// The teams' cup fields are left out: only a save writes them from the bracket. Without `edelliset` every computer team
// counts as one already at the last payments.
std::vector<Rikkomus> etsiRikkomukset(const Luettelot& luettelot, const Maailma& maailma,
                                      const Tietokoneet* edelliset = nullptr);

// The texts of etsiRikkomukset, for the simulator's report.
std::vector<std::string> tarkistaInvariantit(const Luettelot& luettelot, const Maailma& maailma,
                                             const Tietokoneet* edelliset = nullptr);

// Every broken rule of a world as a save file holds it, its cup fields included: all
// but the place table, which the load builds, and the money cap.
std::vector<Rikkomus> tallennuksenRikkomukset(const Luettelot& luettelot, const Maailma& maailma);

// Whether the game could have made this world: the loader's question.
bool onMahdollinenMaailma(const Luettelot& luettelot, const Maailma& maailma);

}  // namespace ulvera
