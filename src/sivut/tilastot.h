// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics menu: fifteen gladiator TOP 10 lists, the all-time killers and
// five lists of all sixteen teams. Each list is ranked when it is chosen and shown
// as a fixed-pitch text page.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/top10.h"
#include "ui/valikko.h"

namespace ulvera {

struct Luettelot;
struct Maailma;
struct Peli;

// Shows the list of a statistics menu entry; false for any other command.
bool naytaTilasto(Peli& peli, Komento komento);

// The values the gladiator lists rank that are more than one field.
int16_t parasMeleehyokkays(const Gladiaattori& g);
int16_t parasTorjunta(const Gladiaattori& g);
int16_t parasHeittoasehyokkays(const Gladiaattori& g);
int16_t parasLoitsutaito(const Gladiaattori& g);  // 0 without spells
int32_t varusteidenListahinta(const Luettelot& luettelot, const Gladiaattori& g);

// The all-time killers page: frozen entries marked "*", then the closing line.
std::string kaikkienAikojenSivu(const Luettelot& luettelot, const Maailma& maailma);

// "Kaikkien aikojen kaadot": updates the list first, then shows it.
void naytaKaikkienAikojenKaadot(Peli& peli);

struct Joukkuerivi {
  int16_t joukkue = 0;
  int16_t arvo = 0;

  bool operator==(const Joukkuerivi&) const = default;
};

// All sixteen teams by the value written in their lajittelu, highest first; among
// equal values the highest team index comes first. A picked team's lajittelu is -99.
std::vector<Joukkuerivi> valitseJoukkuejarjestys(Maailma& maailma,
                                                 const std::function<int32_t(const Joukkue&)>& arvo);

std::string joukkuelistaSivu(const Maailma& maailma, const std::vector<Joukkuerivi>& rivit,
                             const std::string& sarake);

// Shows the list of a team statistics entry; false for any other command.
bool naytaJoukkuetilasto(Peli& peli, Komento komento);

// Winning percentage rounded halves to even; 0 without matches.
int16_t voittoprosentti(const Joukkue& joukkue);

}  // namespace ulvera
