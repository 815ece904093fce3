// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shop screen on the shared list panel: the category buttons, the item lists
// with their columns, the hints and the buy button. The mage's list uses the same
// column writer.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace ulvera {

struct Peli;

// kauppab(i) in the shop; the category buttons are 3..10 for the categories 1..8.
inline constexpr int ostonappi = 0;
inline constexpr int tietonappi = 1;
inline constexpr int kaupan_poistumisnappi = 2;
inline constexpr int kategorianapit_alkaen = 3;

// Header and rows of a shop category 1..8 as the player sees them.
std::string kaupanOtsikko(int16_t kategoria);
std::vector<std::string> kaupanRivit(const Peli& peli, int16_t kategoria);
std::string kaupanVihje(int16_t kategoria);

// The city's shop button (the city has checked for a gladiator): the offers.
void avaaKauppa(Peli& peli);

// Shows category 1..8 on the shop panel; no row is selected.
void naytaKauppa(Peli& peli, int16_t kategoria);

// kauppab(i) in the shop: buy, leave, or one of the categories.
void kauppaNappi(Peli& peli, int i);
void valitseKaupanRivi(Peli& peli, int rivi);
// A double click buys the row like the buy button.
void tuplaklikkaaKaupanRivia(Peli& peli, int rivi);

}  // namespace ulvera
