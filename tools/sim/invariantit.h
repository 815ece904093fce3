// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules keep true of the whole world, checked by the simulator after every
// month of a long run.
//
// Valid at the first wait point of a month: after the month start has run (payments,
// valittu cleared, the year end in January, a fresh recruit pool, the auction
// started) and while the players are at a bidding turn or in the city, before the
// month's matches start. Three checks hold only there: every valittu is 0 (the
// formation of the month before may still stand, but nobody is picked yet), every
// gladiator is healed and re-equipped by the month end (kesto_nyt = kesto, mana_nyt
// = mana, full missiles, no spell effect, injuries at most four months), and a
// computer team holds at most 20000 kr after a month whose salaries were paid
// (February..November). Everything else holds at every point between two commands
// outside a battle.
//
// A manager assassinated at the payment leaves his team to the computer with its
// wages paid but not capped; that is reported, since every computer team should be
// within the cap after the month's payments.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vakiot.h"

namespace ulvera {

struct Luettelot;
struct Maailma;

enum class Invariantti : uint8_t {
  Joukkuekoko,     // lkm 0..9, varatut >= 0, lkm + varatut <= 9
  Varaukset,       // varatut = the recruits the team holds, 0 after the auction
  Paikka,          // slots 1..lkm hold a race and a name, the slots above lkm are empty
  Muodostelma,     // places hold 0 or distinct slots 1..lkm; nobody picked yet
  Sarja,           // four teams a division, places 1..4 once each, sarjapaikat agrees
  Rahat,           // computer teams within the cap after the payments
  Tyytyvaisyys,    // 1..100
  Moraali,         // a whole number in -10..10
  Kyvyt,           // weapon skills and spell resistance 0..90, no marks left
  Loitsut,         // spells 1..46 in slots 1..n, distinct, casting skill <= 90
  Ika,             // 20..35
  Kunto,           // healed, full missiles, no effects, injury 0..4
  Varusteet,       // weapon class and row, armour row on the catalogue
  Sankari,         // hero number 0..17, at most one hero in the league, aged 35
  Rotu,            // no team with two of one race, its held recruits included
  Pooli,           // 4..8 recruits, bids and hero entry as the auction leaves them
  KaikkienAikojen  // ordered by kills, empty entries last, live entries still in their team
};

struct Rikkomus {
  Invariantti laji;
  std::string teksti;  // "joukkue 3 glad 2: moraali 11.5 ei ole välillä -10..10"
};

// Which teams the computer ran at the previous check. A team whose manager was
// assassinated during the month start keeps his money, however much, until its
// first payments as a computer team cap it.
using Tietokoneet = std::array<bool, joukkueita + 1>;
Tietokoneet tietokoneidenJoukkueet(const Maailma& maailma);

// Every broken rule of the world, in team and slot order; empty when all hold.
// Without `edelliset` every computer team counts as one already at the last payments.
std::vector<Rikkomus> etsiRikkomukset(const Luettelot& luettelot, const Maailma& maailma,
                                      const Tietokoneet* edelliset = nullptr);

// The texts of etsiRikkomukset, for the simulator's report.
std::vector<std::string> tarkistaInvariantit(const Luettelot& luettelot, const Maailma& maailma,
                                             const Tietokoneet* edelliset = nullptr);

}  // namespace ulvera
