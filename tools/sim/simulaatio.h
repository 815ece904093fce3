// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole headless game: a new game with autopiloted human teams played for a
// number of years, the world checked at every month start, and what each season
// came to.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/historia.h"
#include "core/vakiot.h"

namespace ulvera {

struct Luettelot;
struct Peli;
class SkriptattuEsitys;

struct Simulaatioasetukset {
  uint32_t siemen = 1;
  int vuosia = 1;
  int16_t pelaajia = 1;
  int16_t vaikeus = vaikeus_normaali;
  std::optional<std::string> tallennuskansio;  // DIR/YYYY-MM.UL5 at every month start
};

struct Sarjarivi {
  int16_t joukkue = 0;
  std::string nimi;
  int16_t voitot = 0;
  bool ihminen = false;
};

struct Kausi {
  int16_t vuosi = 0;
  int16_t mestari = 0;      // team on top of division 1
  int16_t cupvoittaja = 0;  // 0 when the cup was not decided
  std::string mestarin_nimi;
  std::string cupvoittajan_nimi;
  std::array<std::array<Sarjarivi, sijoja + 1>, divisioonia + 1> taulukot{};  // [division][rank]
  int taisteluja = 0;  // arena battles of the season
};

struct Simulaatiotulos {
  std::vector<Kausi> kaudet;
  int taisteluja = 0;
  int kuukausia = 0;
  std::vector<std::string> rikkeet;  // broken invariants and failed saves, "0900-05: ..."
  int vastaamattomia = 0;  // questions the autopilot had no answer for
  int eroja = 0;
  int tulokkaita = 0;
  std::optional<std::string> paattyi;  // why the game ended before its last year
  Historia historia;                   // every team's month starts and year ends
  std::array<std::string, joukkueita + 1> nimet;  // the teams' names as the run ended, trimmed
};

// A new game of autopiloted players "Autopilotti 1".. with ready squads, at the
// difficulty, and its first month started. False when no game was made.
bool aloitaAutopilottipeli(Peli& peli, SkriptattuEsitys& esitys, int16_t pelaajia, int16_t vaikeus);

// Plays the game; never throws for anything the game does.
Simulaatiotulos simuloi(const Luettelot& luettelot, const Simulaatioasetukset& asetukset);

}  // namespace ulvera
