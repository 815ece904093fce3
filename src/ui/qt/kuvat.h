// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pictures, compiled into the program as SVG resources and drawn at
// whatever size and pixel density the screen asks for.

#include <QPixmap>
#include <QString>
#include <cstdint>

class QSvgRenderer;

namespace ulvera::qt {

// Makes the compiled pictures available; call once before any window is made.
void lataaKuvat();

QString rotukuva(int16_t rotu);          // race portrait 0..35
QString efektikuva(int16_t efekti);      // battle effect 0..12
QString loitsukuva(int16_t tyyppi);      // spell effect 0..10
QString areenakuva(int16_t areena);      // arena background 0..4
QString tyhjaPaikkakuva();               // an empty formation place
QString ikonikuva();

// The picture rendered sharp for a place of `koko` logical pixels. The first form
// parses the SVG on every call: a view that paints keeps a Kuvavarasto instead.
QPixmap piirra(const QString& polku, QSize koko, qreal pikselisuhde = 1.0);
QPixmap piirra(QSvgRenderer& piirtaja, QSize koko, qreal pikselisuhde);

// The credits of the icons, one line each.
QString kuvienTekijat();

}  // namespace ulvera::qt
