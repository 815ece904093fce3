// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formation: which gladiators fight this month's match and on which of the six
// places, chosen on the formation panel fosa by a human team or made automatically
// for a computer team.

#include <cstdint>

#include "core/tietueet.h"

namespace ulvera {

struct Maailma;
struct Peli;

// Drag tag of formation place p: p + 10. Bench pictures carry the gladiator slot.
inline constexpr int paikan_tunniste = 10;

// The one test of who can fight: not injured and conscious.
bool saatavilla(const Gladiaattori& g);

// The team's opponent in the month's league round or cup round; 0 when it has none.
int16_t kuukaudenVastustaja(const Maailma& maailma, int16_t joukkue);

// How many may fight this month: 6 in a league or cup month, 0 in the winter break.
int16_t taistelijoitaKuukaudessa(int16_t kuukausi);

// Nobody of the team stands on a place any more.
void tyhjennaMuodostelma(Joukkue& joukkue);

// Picks the count best available gladiators (toughness with equipment, doubled for
// the race of the month; ties to the lower slot) and places them from place 1 on:
// strength fighters first, then speed fighters, casters last.
void automaattinenMuodostelma(Peli& peli, int16_t joukkue, int16_t maara);

// Opens the formation panel for the team, which becomes current, with an empty formation.
void avaaMuodostelma(Peli& peli, int16_t joukkue);

// The sheet back on the own team, and fosa_nappi(1) offering the opponent again.
void naytaOmaJoukkue(Peli& peli);

// A picture dropped on place 1..6. lahde is the dragged picture's tag: a gladiator
// slot 1..9 from the bench, or 11..16 for another place (place + 10).
void pudotaPaikalle(Peli& peli, int paikka, int lahde);

// A picture dropped on any bench picture: a place (lahde 11..16) loses its gladiator;
// a bench picture (lahde 1..9) changes nothing.
void pudotaPenkille(Peli& peli, int lahde);

// The keyboard's way to the same drops. The chosen gladiator is the bench slot
// fosa.valinta; every key below is exactly one drop of the rules above.

// Moves the choice by suunta bench pictures, stopping at the first and the last
// gladiator; the own team's sheet follows as a click on his portrait would.
void siirraPenkinValintaa(Peli& peli, int suunta);

// Keys 1..6: from the bench the drop of the chosen one's bench picture on place 1..6;
// when he already stands on a place, the drop of that place (a move or a swap).
void asetaValittuPaikalle(Peli& peli, int paikka);

// Delete: the drop of the chosen one's place on the bench; nothing when he stands on none.
void poistaValittuPaikalta(Peli& peli);

// The mouse's way to the same drops: a click picks a gladiator up (fosa.nostettu)
// and the next click on a place puts him there. A drag is no click.

// Chooses bench slot 1..lkm as the keys would and picks him up.
void valitsePenkilta(Peli& peli, int slot);

// A click on bench picture 1..9, or 0 for the bench around them: a picked-up one who
// stands on a place goes back to the bench when his own picture or the bench is
// clicked; otherwise a gladiator's picture chooses him and picks him up.
void napsautaPenkkia(Peli& peli, int slot);

// A click on place 1..6: the key of the place when someone is picked up or the place
// is empty; otherwise the one standing there is chosen and picked up.
void napsautaPaikkaa(Peli& peli, int paikka);

// fosa_nappi(0..3): back to the city, the opponent's team, clear, automatic formation.
void fosaNappi(Peli& peli, int i);

// Command1 "Taistelu Alkakoon!": confirms the formation; the next human team's panel
// opens, or when none is left the month's matches are played.
void taisteluAlkakoon(Peli& peli);

}  // namespace ulvera
