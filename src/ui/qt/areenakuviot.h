// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shapes the arena draws around its figures, shared with the command panel: the
// side's coloured base under a portrait, the endurance bar's colours and the side marker
// beside a team's name.

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include "core/vakiot.h"

class QPainter;

namespace ulvera::qt {

QColor qvari(Vari vari);

// The colour of a side: its team's, or where the model left it black (a model built
// by hand), the first player's blue for side 1 and the computer's vermillion for side 2.
QColor puolenVari(Vari vari, int puoli);

// The base under a figure of side 0 or 1, filling `alue`: a rounded square in the
// side's colour with a thin dark edge. Side 0 has round corners; side 1 the same
// with a solid tab in each corner that reaches a little past the base, so the sides
// differ also without colour.
void piirraPuolenPohja(QPainter& maalari, const QRectF& alue, const QColor& vari, int puoli);

// The marker of side 0 or 1 for a team's name: the base's outline in `vari`, the
// corners tabbed for side 1, on a transparent square of `koko` pixels.
QPixmap puolimerkki(int puoli, const QColor& vari, int koko, qreal pikselisuhde = 1.0);

// The endurance bar's colour for condition class 1..4 (unhurt green, slightly hurt
// yellow, seriously orange, badly red); a down figure (5) has an empty bar.
QColor kuntovari(int kuntoluokka);

// The share of endurance left, 0..1 (a down figure's negative endurance counts as 0).
qreal kestoosuus(int kestoNyt, int kesto);

// WCAG contrast ratio of two colours, 1..21.
qreal kontrasti(const QColor& a, const QColor& b);

// Black or white, whichever reads better on `tausta`.
QColor luettavaTekstivari(const QColor& tausta);

}  // namespace ulvera::qt
