// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seventeen legendary heroes. One of them waits among the recruits every
// January; he never trains, never learns and leaves at the end of his year.

#include <array>
#include <cstdint>
#include <optional>

#include "core/tietueet.h"
#include "core/vakiot.h"

#include "core/luettelot.h"

namespace ulvera {

struct Maailma;
struct Peli;

Sankaritaulukko alustaSankarit();

// Whether a gladiator of some team 1..16 is hero n.
bool sankariJoukkueessa(const Maailma& maailma, int16_t n);

// This year's hero, announced with a message box and ready to go into the pool; the
// record also stays in slot 0 of scratch team 0, where his salary was computed.
// Nothing (and no message) when every hero already serves in a team, which only an
// altered save can bring about.
std::optional<Gladiaattori> uusiSankari(Peli& peli);

}  // namespace ulvera
