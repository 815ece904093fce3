// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogues as JSON: races, weapons by class, armours, spells and heroes.
// Keys are the records' field names; a few derived texts (a weapon's damage, a
// spell's type name, price and information text) come as the game shows them.

#include <string>

#include "core/luettelot.h"
#include "json.h"

namespace ulvera {

// The catalogues as one object.
void kirjoitaLuettelot(Json& json, const Luettelot& luettelot);

std::string luettelotJsonina(const Luettelot& luettelot, bool sisennys);

}  // namespace ulvera
