// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rendered pictures kept on disk between runs. Rendering the title art is most of
// the work of starting the game, and the title window opens at the same size every
// time, so the pixels of the last start are read back instead. A file is only a
// cache: one that is missing, damaged or made for another picture, size or pixel
// ratio is passed over, and writing one may fail without harm.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace ulvera::qt {

// What a kept picture must match: the SVG's own bytes, the size and the ratio.
QByteArray kuvanAvain(const QByteArray& svg, QSize koko, qreal pikselisuhde);

// The picture kept in `tiedosto` under `avain`, with `pikselisuhde` set.
std::optional<QImage> lueMuistista(const QString& tiedosto, const QByteArray& avain, qreal pikselisuhde);

// Keeps `kuva` in `tiedosto` under `avain`, replacing what was there.
void tallennaMuistiin(const QString& tiedosto, const QByteArray& avain, const QImage& kuva);

// The file for the picture named `nimi` in the user's cache folder; empty when
// there is no such folder.
QString muistitiedosto(const QString& nimi);

}  // namespace ulvera::qt
