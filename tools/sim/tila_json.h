// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved state of a world as JSON: the words the save file keeps, teams 1..16
// with their gladiators 1..lkm, the recruit pool 1..varvattavia and the all-time
// list 1..10. Keys are the records' field names. A list holds the index range its
// record uses, first index first (the teams list starts at team 1, sarjatulos at
// round 1, kyky at row 1 and column 0).

#include <string>

#include "core/maailma.h"
#include "json.h"

namespace ulvera {

// How the first two words of a gladiator record are named: a recruit-pool entry
// keeps its bid in them.
enum class Paikkasanat { ruutu, tarjous };

// Every field of the record, into the object the caller has open.
void kirjoitaGladiaattorinKentat(Json& json, const Gladiaattori& g, Paikkasanat sanat);
// The record as one object.
void kirjoitaGladiaattori(Json& json, const Gladiaattori& g, Paikkasanat sanat = Paikkasanat::ruutu);
// The team as one object, its gladiators 1..lkm included.
void kirjoitaJoukkue(Json& json, const Joukkue& joukkue);
// The saved part of the world as one object.
void kirjoitaTila(Json& json, const Maailma& maailma);

std::string tilaJsonina(const Maailma& maailma, bool sisennys);

}  // namespace ulvera
