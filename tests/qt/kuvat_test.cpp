// SPDX-License-Identifier: GPL-3.0-or-later
// The generated pictures exist in the program, render, and tell the races apart.

#include <QImage>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

#include "ui/qt/kuvat.h"

using namespace ulvera::qt;

namespace {

// Share of the picture's pixels that are not transparent.
double peitto(const QImage& kuva) {
  int peitetyt = 0;
  for (int y = 0; y < kuva.height(); ++y) {
    for (int x = 0; x < kuva.width(); ++x) peitetyt += qAlpha(kuva.pixel(x, y)) > 0 ? 1 : 0;
  }
  return static_cast<double>(peitetyt) / (kuva.width() * kuva.height());
}

}  // namespace

class Kuvat : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { lataaKuvat(); }

  void kaikkiKuvatOvatKelvollisia() {
    QStringList polut = {tyhjaPaikkakuva(), ikonikuva(), QStringLiteral(":/kuvat/otsikko/vasen.svg"),
                         QStringLiteral(":/kuvat/otsikko/oikea.svg")};
    for (int16_t i = 0; i < 36; ++i) polut << rotukuva(i);
    for (int16_t i = 0; i < 13; ++i) polut << efektikuva(i);
    for (int16_t i = 0; i < 11; ++i) polut << loitsukuva(i);
    for (int16_t i = 0; i < 5; ++i) polut << areenakuva(i);
    for (const QString& polku : polut) QVERIFY2(QSvgRenderer(polku).isValid(), qPrintable(polku));
    QVERIFY(!QSvgRenderer(rotukuva(36)).isValid());
  }

  void rotukuvatPiirtyvatJaEroavat() {
    QSet<QByteArray> erilaiset;
    for (int16_t rotu = 0; rotu < 36; ++rotu) {
      const QImage kuva = piirra(rotukuva(rotu), {32, 32}).toImage();
      QCOMPARE(kuva.size(), QSize(32, 32));
      QVERIFY2(peitto(kuva) > 0.5, qPrintable(rotukuva(rotu)));  // a tile, not an empty box
      erilaiset.insert(QByteArray(reinterpret_cast<const char*>(kuva.constBits()), kuva.sizeInBytes()));
    }
    QCOMPARE(erilaiset.size(), 36);
  }

  void tarkkaKuvaSuurellaPikselisuhteella() {
    const QPixmap kuva = piirra(rotukuva(0), {32, 32}, 2.0);
    QCOMPARE(kuva.size(), QSize(64, 64));
    QCOMPARE(kuva.deviceIndependentSize(), QSizeF(32, 32));
  }

  void tekijatLuetellaan() {
    const QString tekijat = kuvienTekijat();
    QVERIFY(tekijat.contains(QStringLiteral("CC BY 3.0")));
    QVERIFY(tekijat.contains(QStringLiteral("Lorc")));
    QVERIFY(tekijat.contains(QStringLiteral("game-icons.net")));
  }
};

QTEST_MAIN(Kuvat)
#include "kuvat_test.moc"
