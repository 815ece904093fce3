// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hover explanations: what each place of the city does, what each button of the
// list panel does on its screen, and what a list heading's abbreviations stand for.
// They explain and decide nothing; only the desktop view shows them.

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/naytto.h"

namespace ulvera {

// cityb(i); empty for a button the city does not have.
std::string kaupunginVihje(std::size_t nappi);

// kauppab(i) on the list screen `ruutu` (shop, inn, mage or the other teams).
std::string listanVihje(Ruutu ruutu, std::size_t nappi);

// The heading's abbreviations spelled out, a line each; empty when it has none.
std::string otsikonSelitys(std::string_view otsikko);

}  // namespace ulvera
