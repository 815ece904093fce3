// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month's match day: the computer teams' formations, the matches between two
// computer teams at once, then each match with a human team as a battle, one after
// another, every result recorded the same way; and the lock that keeps the teams
// and the turn as they are while the matches run.

#include <cstdint>
#include <optional>

namespace ulvera {

struct Maailma;
struct Peli;

// One match of the month: a league match (division 1..4, match 1..2) or a cup
// match (divisioona 0, match 1..8 of the round). Side 1 is puoli1.
struct Ottelu {
  int16_t divisioona = 0;
  int16_t numero = 0;
  int16_t puoli1 = 0;
  int16_t puoli2 = 0;

  bool onCup() const { return divisioona == 0; }
  bool operator==(const Ottelu&) const = default;
};

// The month's matches in playing order, played or not (none in the winter break).
int ottelujenMaara(const Maailma& maailma);
Ottelu kuukaudenOttelu(const Maailma& maailma, int i);

// The first unplayed match of the month.
std::optional<Ottelu> ensimmainenPelaamaton(const Maailma& maailma);

// True when the team has a match this month.
bool pelaaKuukaudessa(const Maailma& maailma, int16_t joukkue);

// From the start of the matches to the month end: "Avaa...", "Tallenna...", the
// player and gladiator menus are disabled and their commands refused.
void lukitseOttelujenAjaksi(Peli& peli);
void vapautaLukitus(Peli& peli);
bool ottelutKaynnissa(const Peli& peli);

// After the last formation: computer formations, the morale of those left out, the
// matches of two computer teams, then the first match with a human team.
void pelaaOttelut(Peli& peli);

// Records a decided match (board, counts and morale, win bonus, standing, skill
// gains) and marks it played. The caller goes on with the next match.
void kirjaaTulos(Peli& peli, int16_t voittaja, int16_t haviaja, const Ottelu& ottelu);

// A battle of the match day is decided: its result is recorded and the day goes on
// until the next battle waits for its first OK, or the month has ended.
void taistelunTulos(Peli& peli, int16_t voittaja, int16_t haviaja);

}  // namespace ulvera
