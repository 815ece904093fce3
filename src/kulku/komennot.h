// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entry points for the menu bar and the title window. Each runs to the next point
// where the game waits for the player and leaves the result in the screen model.

#include <string>

#include "ui/valikko.h"

namespace ulvera {

struct Peli;

// Jatka continues the autosave the title window names; it is refused while the
// window hides it.
enum class NimiIkkunanNappi { UusiPeli = 0, AvaaPeli = 1, Poistu = 2, Jatka = 3 };

void valikkokomento(Peli& peli, Komento komento);
void nimiIkkunanNappi(Peli& peli, NimiIkkunanNappi nappi);
// The title window as it opens: "Jatka" shown, with the team and month, when an
// autosave of the folder loads.
void naytaNimiIkkuna(Peli& peli);
// The title window opens a save the player named already: a file given to the
// program. A file that will not load leaves the title window with the error.
void avaaNimiIkkunasta(Peli& peli, const std::string& polku);

// The list panel fkauppa, shared by the inn, the shop, the mage and the other-teams
// list: its buttons kauppab(i) and its rows, read by the screen shown.
void listanNappi(Peli& peli, int i);
void listanRiviValittu(Peli& peli, int rivi);
void listanRiviTuplaklikattu(Peli& peli, int rivi);

// The About box text: the program title and version line, then our credits.
std::string tietojaTeksti();

}  // namespace ulvera
