// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help page that lists every race's attribute dice in two columns.

#include <string>

namespace ulvera {

struct Luettelot;
struct Peli;

// The page text: the first 18 races of the alphabetical order on the left, the
// other 18 beside them; Kesto shows the rolled bonus with kestolisa added.
std::string rotutauluTeksti(const Luettelot& luettelot);

// The help-menu entry "Rotujen ominaisuudet".
void naytaRotutaulu(Peli& peli);

}  // namespace ulvera
