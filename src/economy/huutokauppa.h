// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monthly recruitment auction at the inn: every team bids for the month's
// recruits in three rounds of turns, the best team of the league first. A bid is
// paid at once and returned when someone outbids it; after the last turn every
// recruit with a bid joins the team that holds it.

#include <cstdint>

namespace ulvera {

struct Maailma;
struct Peli;

// kauppab(i) on the auction screen.
inline constexpr int tarjousnappi = 0;
inline constexpr int ohitusnappi = 1;
inline constexpr int poistumisnappi = 2;

// The month start's auction, after the pool is drawn: the computer teams before the
// first human team bid at once, and it stops at that team's turn on its auction
// screen (or, with nobody to wait for, when the auction has ended).
void aloitaHuutokauppa(Peli& peli);

// The auction screen of the current team: the recruit list, its first recruit on
// the sheet and the bid buttons, enabled only on the team's own turn.
void naytaHuutokauppa(Peli& peli);

// A click on list row `rivi` (0 = the first recruit): that recruit on the sheet.
void valitseVarvattava(Peli& peli, int rivi);

// A double click on a row: selects it and bids like the bid button when it is enabled.
void tuplaklikkaaVarvattavaa(Peli& peli, int rivi);

// kauppab(i): the bid, passing the turn, or "Pois" back to the city.
void kauppaNappiHuutokaupassa(Peli& peli, int i);

// The players give up the rest of the month's auction: the remaining computer
// turns and the end run now, every human turn passing at once.
void pelaaLoputTarjousvuorot(Peli& peli);

// The team whose turn it is has just become a computer team: it bids, and the
// turns run on to the next human turn or to the end.
void tietokoneJatkaaVuoroa(Peli& peli);

bool huutokauppaKaynnissa(const Maailma& maailma);

}  // namespace ulvera
