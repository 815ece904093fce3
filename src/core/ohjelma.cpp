// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ohjelma.h"

#include "core/teksti.h"
#include "core/vakiot.h"

namespace ulvera {

// trimmaa drops the trailing blank the name keeps for its stored field.
std::string ohjelmanOtsikko() { return trimmaa(ohjelman_nimi); }

std::string ikkunanOtsikko() { return ohjelmanOtsikko() + " " + std::string{ohjelman_versio}; }

}  // namespace ulvera
