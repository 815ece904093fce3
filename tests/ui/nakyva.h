// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen model as the player sees it now: refreshed from the game state first,
// as the view refreshes it before it draws or opens a dialog.

#include "peli/peli.h"
#include "kulku/paivitys.h"

namespace ulvera {

inline const Naytto& nakyvaNaytto(Peli& peli) {
  paivitaNaytto(peli);
  return peli.naytto;
}

}  // namespace ulvera
