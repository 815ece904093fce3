// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running program: the world state, its dice, the screen model and the way to
// the player. The rules are free functions over Peli&.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/historia.h"
#include "core/luettelot.h"
#include "core/maailma.h"
#include "core/noppa.h"
#include "core/vuoro.h"
#include "ui/esitys.h"
#include "ui/naytto.h"

namespace ulvera {

struct Peli;

// What the game flow above the rules does for them. The rules call these without
// knowing the flow; the flow lends them (kytkePelinkulku). Empty: not done.
struct Pelinkulku {
  // The month's first wait point: the autosave.
  std::function<void(Peli&)> automaattitallennus;
  // Nobody is left and a new game is wanted: true when one was built.
  std::function<bool(Peli&)> uusi_peli;
};

struct Peli {
  Peli(const Luettelot& luettelot_, Esitys& esitys_, uint32_t siemen)
      : luettelot(luettelot_), esitys(esitys_), noppa(siemen) {}

  const Luettelot& luettelot;
  Esitys& esitys;
  Noppa noppa;
  Maailma maailma;
  Historia historia;  // kept beside the world, never in its save file
  Vuoro vuoro;  // what the game waits for
  Naytto naytto;
  Pelinkulku kulku;
  // Folder of the month starts' autosaves, UTF-8; empty: no autosave (tests, simulator).
  std::string automaattikansio;
  // The save file's bytes as last saved, autosaved or loaded; nothing since a new game.
  std::optional<std::vector<uint8_t>> tallennettu;
};

// Shows a text on the commentary line, replacing what was there; the log keeps it.
inline void naytaKommentti(Peli& peli, std::string teksti) {
  peli.naytto.loki.lisaa(teksti);
  peli.naytto.teksti = std::move(teksti);
}

}  // namespace ulvera
