// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arena's short animations: what changed between two pictures of the arena and
// how it plays. The rules have already decided everything; the view only shows the
// change. Nothing here waits: a new picture first ends the running animation at once.
//
// When animations play (one rule): the player's choice "nakyma/animaatiot" in
// QSettings, on until the player turns it off with the command panel's "Animaatiot".
// Where nobody watches they are always off and the choice is neither shown nor saved:
// on the offscreen platform (every Qt test) and whenever the environment variable
// ULVERA_EI_ANIMAATIOITA is set. A test that wants them turns them on for one arena
// with Areena::asetaAnimaatiot(true).

#include <QPointF>
#include <vector>

#include "ui/naytto.h"

namespace ulvera::qt {

inline constexpr const char* animaatioasetus = "nakyma/animaatiot";

// The durations, in milliseconds.
inline constexpr int siirron_kesto = 150;    // a step or a push
inline constexpr int syoksyn_kesto = 180;    // the actor's lunge at a neighbour
inline constexpr int lennon_kesto = 200;     // a missile or a spell across the arena
inline constexpr int vahingon_kesto = 600;   // "-N" rises and fades
inline constexpr int valahdyksen_kesto = 250;  // the hit figure flashes

// Animations are off here whatever the player chose (offscreen, ULVERA_EI_ANIMAATIOITA).
bool animaatiotEstetty();
// The player's remembered choice, false where they are barred.
bool animaatiotPaalla();
// Remembers the player's choice; nothing is saved where animations are barred.
void muistaAnimaatiot(bool paalla);

// A figure slides from one square to another (grid coordinates).
struct Siirto {
  int f;
  QPointF alku;
  QPointF loppu;
  int viive = 0;
};

// A blow (the actor lunges at a neighbour) or a missile (a shot flies to the target).
struct Isku {
  int toimija;
  int kohde;
  bool lahella;
  int viive = 0;
};

// Endurance lost: "-N" floats over the figure, and it flashes.
struct Vahinko {
  int f;
  int maara;
  int viive = 0;
};

struct Liikkeet {
  std::vector<Siirto> siirrot;
  std::vector<Isku> iskut;
  std::vector<Vahinko> vahingot;

  bool tyhja() const { return siirrot.empty() && iskut.empty() && vahingot.empty(); }
  // When the last of them ends, in ms from the start.
  int kesto() const;
};

// What moved, struck and bled between the arena pictures `vanha` and `uusi`. A
// picture of another battle (its floor or its figures changed) plays nothing.
Liikkeet liikkeetValilla(const Areenamalli& vanha, const Areenamalli& uusi);

// 0..1 of an animation of `kesto` ms started `viive` ms in, at time `aika`.
qreal edistyminen(qreal aika, int viive, int kesto);

}  // namespace ulvera::qt
