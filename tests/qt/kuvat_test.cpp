// SPDX-License-Identifier: GPL-3.0-or-later
// The generated pictures exist in the program, render, and tell the races apart.

#include <QImage>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

#include "ui/qt/kuvat.h"
#include "ui/qt/kuvavarasto.h"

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

  // A store renders a picture once per size and ratio and hands out that same
  // pixmap again; each size and ratio is its own picture, as sharp as a fresh one.
  void varastoPiirtaaKerranKokoaJaSuhdettaKohden() {
    Kuvavarasto varasto;
    const QPixmap ensin = varasto.kuva(rotukuva(3), {32, 32}, 1.0);
    QCOMPARE(varasto.kuva(rotukuva(3), {32, 32}, 1.0).cacheKey(), ensin.cacheKey());
    QCOMPARE(ensin.toImage(), piirra(rotukuva(3), {32, 32}).toImage());
    const QPixmap tarkka = varasto.kuva(rotukuva(3), {32, 32}, 2.0);
    QCOMPARE(tarkka.size(), QSize(64, 64));
    QCOMPARE(tarkka.toImage(), piirra(rotukuva(3), {32, 32}, 2.0).toImage());
    QCOMPARE(varasto.kuva(rotukuva(3), {40, 40}, 1.0).size(), QSize(40, 40));
    QVERIFY(varasto.kuva(rotukuva(4), {32, 32}, 1.0).toImage() != ensin.toImage());
  }

  // A full store lets the oldest picture go and renders it again when asked.
  void taysiVarastoPiirtaaUudelleen() {
    Kuvavarasto varasto(6);  // room for one 32 x 32 picture (4 kB), not two
    const QImage ensimmainen = varasto.kuva(rotukuva(0), {32, 32}, 1.0).toImage();
    const QImage toinen = varasto.kuva(rotukuva(1), {32, 32}, 1.0).toImage();
    QCOMPARE(varasto.kuva(rotukuva(0), {32, 32}, 1.0).toImage(), ensimmainen);
    QCOMPARE(varasto.kuva(rotukuva(1), {32, 32}, 1.0).toImage(), toinen);
    // Larger than the whole store: rendered every time, and still right.
    QCOMPARE(varasto.kuva(areenakuva(0), {100, 100}, 1.0).toImage(), piirra(areenakuva(0), {100, 100}).toImage());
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
