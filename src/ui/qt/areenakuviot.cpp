// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/areenakuviot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/joukkuevarit.h"

namespace ulvera::qt {
namespace {

// The corner radius of a base, as a share of its side.
constexpr qreal kulmasade = 0.24;
// The legs of a side-2 corner tab, as a share of the base's side.
constexpr qreal kielekkeen_osuus = 0.34;

QPainterPath pyorea(const QRectF& alue) {
  QPainterPath polku;
  const qreal sade = alue.width() * kulmasade;
  polku.addRoundedRect(alue, sade, sade);
  return polku;
}

// The four corner triangles of a side-2 base, their right angle in the corner.
QPainterPath kielekkeet(const QRectF& alue) {
  const qreal k = alue.width() * kielekkeen_osuus;
  QPainterPath polku;
  const auto kolmio = [&polku](QPointF kulma, QPointF a, QPointF b) {
    polku.moveTo(kulma);
    polku.lineTo(a);
    polku.lineTo(b);
    polku.closeSubpath();
  };
  kolmio(alue.topLeft(), alue.topLeft() + QPointF(k, 0), alue.topLeft() + QPointF(0, k));
  kolmio(alue.topRight(), alue.topRight() + QPointF(-k, 0), alue.topRight() + QPointF(0, k));
  kolmio(alue.bottomLeft(), alue.bottomLeft() + QPointF(k, 0), alue.bottomLeft() + QPointF(0, -k));
  kolmio(alue.bottomRight(), alue.bottomRight() + QPointF(-k, 0), alue.bottomRight() + QPointF(0, -k));
  return polku;
}

qreal lineaarinen(qreal kanava) {
  return kanava <= 0.03928 ? kanava / 12.92 : std::pow((kanava + 0.055) / 1.055, 2.4);
}

qreal luminanssi(const QColor& vari) {
  return 0.2126 * lineaarinen(vari.redF()) + 0.7152 * lineaarinen(vari.greenF()) +
         0.0722 * lineaarinen(vari.blueF());
}

}  // namespace

QColor qvari(Vari vari) { return QColor(vari.r, vari.g, vari.b); }

QColor puolenVari(Vari vari, int puoli) {
  if (vari == musta) return qvari(puoli == 0 ? pelaajien_varit[0] : tietokoneen_vari);
  return qvari(vari);
}

void piirraPuolenPohja(QPainter& maalari, const QRectF& alue, const QColor& vari, int puoli) {
  maalari.save();
  // A dark edge keeps the base apart from the arena floor and from a neighbour's base.
  maalari.setPen(QPen(QColor(0, 0, 0, 190), 1.0));
  maalari.setBrush(vari);
  // Side 2's tabs reach out past the base toward the square's corners.
  const qreal ulos = alue.width() * 0.07;
  if (puoli == 1) maalari.drawPath(kielekkeet(alue.adjusted(-ulos, -ulos, ulos, ulos)));
  maalari.drawPath(pyorea(alue));
  maalari.restore();
}

QPixmap puolimerkki(int puoli, const QColor& vari, int koko, qreal pikselisuhde) {
  QPixmap kuva(QSize(koko, koko) * pikselisuhde);
  kuva.setDevicePixelRatio(pikselisuhde);
  kuva.fill(Qt::transparent);
  QPainter maalari(&kuva);
  maalari.setRenderHint(QPainter::Antialiasing);
  // The ring stands inside the square, so side 2's tabs show in its corners.
  const qreal viiva = std::max(1.5, koko / 8.0);
  const qreal sisaan = koko * 0.18 + viiva / 2;
  const QRectF alue = QRectF(0, 0, koko, koko).adjusted(sisaan, sisaan, -sisaan, -sisaan);
  maalari.setPen(QPen(vari, viiva));
  maalari.setBrush(Qt::NoBrush);
  maalari.drawPath(pyorea(alue));
  if (puoli == 1) {
    maalari.setPen(Qt::NoPen);
    maalari.setBrush(vari);
    maalari.drawPath(kielekkeet(QRectF(0, 0, koko, koko)));
  }
  return kuva;
}

QColor kuntovari(int kuntoluokka) {
  switch (kuntoluokka) {
    case 1: return {46, 204, 64};    // unhurt: green
    case 2: return {240, 220, 40};   // slightly hurt: yellow
    case 3: return {255, 140, 0};    // seriously hurt: orange
    case 4: return {230, 30, 30};    // badly hurt: red
    default: return Qt::transparent;  // down: the bar stays empty
  }
}

qreal kestoosuus(int kestoNyt, int kesto) {
  if (kesto <= 0) return 0.0;
  return std::clamp(static_cast<qreal>(kestoNyt) / static_cast<qreal>(kesto), 0.0, 1.0);
}

qreal kontrasti(const QColor& a, const QColor& b) {
  const qreal la = luminanssi(a);
  const qreal lb = luminanssi(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor luettavaTekstivari(const QColor& tausta) {
  return kontrasti(tausta, Qt::black) >= kontrasti(tausta, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace ulvera::qt
