// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/kuvat.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// The resource lives in a static library, so it must be registered by name.
static void rekisteroiKuvat() { Q_INIT_RESOURCE(kuvat); }

namespace ulvera::qt {
namespace {

// The number is zero-padded to two digits: 7 in "rodut" gives ":/kuvat/rodut/07.svg", while 12
// gives ".../12.svg".
QString numeroitu(const char* kansio, int16_t numero) {
  return QStringLiteral(":/kuvat/%1/%2.svg").arg(QLatin1String(kansio)).arg(numero, 2, 10, QLatin1Char('0'));
}

}  // namespace

void lataaKuvat() { rekisteroiKuvat(); }

QString rotukuva(int16_t rotu) { return numeroitu("rodut", rotu); }
QString efektikuva(int16_t efekti) { return numeroitu("efektit", efekti); }
QString loitsukuva(int16_t tyyppi) { return numeroitu("loitsut", tyyppi); }
// Arena numbers are not padded: 3 gives ":/kuvat/areenat/3.svg".
QString areenakuva(int16_t areena) { return QStringLiteral(":/kuvat/areenat/%1.svg").arg(areena); }
QString tyhjaPaikkakuva() { return QStringLiteral(":/kuvat/sekakuvat/0.svg"); }
QString ikonikuva() { return QStringLiteral(":/kuvat/ikoni.svg"); }

QPixmap piirra(const QString& polku, QSize koko, qreal pikselisuhde) {
  QSvgRenderer piirtaja(polku);
  return piirra(piirtaja, koko, pikselisuhde);
}

QPixmap piirra(QSvgRenderer& piirtaja, QSize koko, qreal pikselisuhde) {
  // The pixmap has device-pixel size: 40 × 40 at ratio 1.5 gives 60 × 60, and setting the ratio
  // makes it paint as 40 × 40 logical pixels. The transparent fill lets the background show where
  // the SVG draws nothing.
  QPixmap kuva(koko * pikselisuhde);
  kuva.setDevicePixelRatio(pikselisuhde);
  kuva.fill(Qt::transparent);
  QPainter maalari(&kuva);
  // Rendering targets the logical rectangle; the painter on a pixmap with a ratio scales it up to
  // the device pixels.
  piirtaja.render(&maalari, QRectF(QPointF(0, 0), QSizeF(koko)));
  return kuva;
}

QString kuvienTekijat() {
  QFile tiedosto(QStringLiteral(":/kuvat/krediitit.txt"));
  // An empty string is returned when the credits resource cannot be opened.
  if (!tiedosto.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(tiedosto.readAll());
}

}  // namespace ulvera::qt
