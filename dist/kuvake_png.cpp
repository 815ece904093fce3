// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the game's SVG icon as a square PNG for icon themes that want a bitmap.
//
//   kuvake_png KUVAKE.svg KUVAKE.png KOKO
//
// Painting on an image needs no display and no application object.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  bool kokoOk = false;
  const int koko = argc == 4 ? QString::fromLocal8Bit(argv[3]).toInt(&kokoOk) : 0;
  if (!kokoOk || koko <= 0) {
    std::fputs("usage: kuvake_png KUVAKE.svg KUVAKE.png KOKO\n", stderr);
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "kuvake_png: cannot read %s\n", argv[1]);
    return 1;
  }
  QImage kuva(koko, koko, QImage::Format_ARGB32_Premultiplied);
  kuva.fill(Qt::transparent);
  QPainter maalari(&kuva);
  maalari.setRenderHint(QPainter::Antialiasing);
  svg.render(&maalari);
  maalari.end();
  if (!kuva.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "kuvake_png: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
