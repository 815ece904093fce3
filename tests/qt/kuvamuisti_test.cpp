// SPDX-License-Identifier: GPL-3.0-or-later
// The title art kept on disk between runs: a kept picture is read back only for the
// same SVG, size and ratio, a damaged file is passed over, and the title picture
// looks the same whether it was read or rendered.

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "ui/qt/kuvamuisti.h"
#include "ui/qt/kuvat.h"
#include "ui/qt/nimiikkuna.h"

using namespace ulvera::qt;

namespace {

const QString vasen = QStringLiteral(":/kuvat/otsikko/vasen.svg");
const QSize luonnollinen(293, 502);

QByteArray svgTavut(const QString& polku) {
  QFile tiedosto(polku);
  return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray{};
}

QImage tayte(QSize koko, QColor vari) {
  QImage kuva(koko, QImage::Format_ARGB32_Premultiplied);
  kuva.fill(vari);
  return kuva;
}

QImage kuvana(Kuvapinta& pinta) { return pinta.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The title picture as the window shows it, its place exactly the picture's size:
// the first frame's, and the one the next frames show.
struct Otsikkokuva {
  QImage ensin;
  QImage sitten;
};

Otsikkokuva otsikkokuva(const QString& muisti) {
  Kuvapinta pinta(vasen, luonnollinen, nullptr, muisti);
  pinta.resize(luonnollinen);
  Otsikkokuva kuva{kuvana(pinta), {}};
  if (!QTest::qWaitFor([&pinta] { return pinta.valmis(); })) return {};
  kuva.sitten = kuvana(pinta);
  return kuva;
}

enum class Vaurio { Ei, ToinenAvain, Katkaistu, Ylimaarainen, Roskaa, Tyhja, Puuttuu };

}  // namespace

class Kuvamuisti : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    lataaKuvat();
    QVERIFY(kansio_.isValid());
  }

  void luetaanVainEhjaJaSama_data() {
    QTest::addColumn<int>("vaurio");
    QTest::addColumn<bool>("luetaan");
    QTest::newRow("ehjä") << static_cast<int>(Vaurio::Ei) << true;
    QTest::newRow("toinen koko") << static_cast<int>(Vaurio::ToinenAvain) << false;
    QTest::newRow("katkaistu") << static_cast<int>(Vaurio::Katkaistu) << false;
    QTest::newRow("jatkettu") << static_cast<int>(Vaurio::Ylimaarainen) << false;
    QTest::newRow("roskaa") << static_cast<int>(Vaurio::Roskaa) << false;
    QTest::newRow("tyhjä") << static_cast<int>(Vaurio::Tyhja) << false;
    QTest::newRow("puuttuu") << static_cast<int>(Vaurio::Puuttuu) << false;
  }

  void luetaanVainEhjaJaSama() {
    QFETCH(int, vaurio);
    QFETCH(bool, luetaan);
    const QString tiedosto = kansio_.filePath(QStringLiteral("kuva-%1").arg(vaurio));
    const QByteArray svg = svgTavut(vasen);
    const QByteArray avain = kuvanAvain(svg, {20, 30}, 2.0);
    const QImage kuva = piirra(vasen, {20, 30}, 2.0).toImage();
    tallennaMuistiin(tiedosto, static_cast<Vaurio>(vaurio) == Vaurio::ToinenAvain ? kuvanAvain(svg, {20, 31}, 2.0) : avain,
                     kuva);
    QFile tiedostona(tiedosto);
    switch (static_cast<Vaurio>(vaurio)) {
      case Vaurio::Katkaistu: QVERIFY(tiedostona.resize(tiedostona.size() - 5)); break;
      case Vaurio::Ylimaarainen:
        QVERIFY(tiedostona.open(QIODevice::Append));
        tiedostona.write("x");
        tiedostona.close();
        break;
      case Vaurio::Roskaa:
        QVERIFY(tiedostona.open(QIODevice::WriteOnly));
        tiedostona.write(QByteArray(5000, '\xff'));
        tiedostona.close();
        break;
      case Vaurio::Tyhja: QVERIFY(tiedostona.resize(0)); break;
      case Vaurio::Puuttuu: QVERIFY(tiedostona.remove()); break;
      default: break;
    }
    const std::optional<QImage> luettu = lueMuistista(tiedosto, avain, 2.0);
    QCOMPARE(luettu.has_value(), luetaan);
    if (!luettu) return;
    QCOMPARE(luettu->size(), QSize(40, 60));
    QCOMPARE(luettu->devicePixelRatio(), 2.0);
    QCOMPARE(*luettu, kuva.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  // A picture kept under the right key is shown as it is from the first frame on.
  void otsikkokuvaLuetaanMuistista() {
    const QString tiedosto = kansio_.filePath(QStringLiteral("luettava"));
    tallennaMuistiin(tiedosto, kuvanAvain(svgTavut(vasen), luonnollinen, 1.0), tayte(luonnollinen, Qt::red));
    const Otsikkokuva kuva = otsikkokuva(tiedosto);
    QCOMPARE(kuva.ensin.pixelColor(146, 251), QColor(Qt::red));
    QCOMPARE(kuva.sitten, kuva.ensin);
  }

  // A file kept for another size is passed over: the first frame goes without the
  // picture, it is rendered right after, and the next start reads it from the first
  // frame on, looking exactly as a rendered one.
  void vanhaOtsikkokuvaPiirretaanUudelleen() {
    const QString tiedosto = kansio_.filePath(QStringLiteral("vanha"));
    tallennaMuistiin(tiedosto, kuvanAvain(svgTavut(vasen), {100, 100}, 1.0), tayte({100, 100}, Qt::red));
    const Otsikkokuva piirretty = otsikkokuva(QString{});
    QVERIFY(!piirretty.sitten.isNull());
    QVERIFY(piirretty.ensin != piirretty.sitten);
    const Otsikkokuva ensimmainen = otsikkokuva(tiedosto);
    QCOMPARE(ensimmainen.ensin, piirretty.ensin);
    QCOMPARE(ensimmainen.sitten, piirretty.sitten);
    QVERIFY(lueMuistista(tiedosto, kuvanAvain(svgTavut(vasen), luonnollinen, 1.0), 1.0).has_value());
    QCOMPARE(otsikkokuva(tiedosto).ensin, piirretty.sitten);
  }

  // A new size shows the last picture stretched until its own is rendered: the place
  // never goes blank while the window is resized.
  void uusiKokoNayttaaVanhanVenytettyna() {
    Kuvapinta pinta(vasen, luonnollinen, nullptr);
    pinta.resize(luonnollinen);
    kuvana(pinta);
    QVERIFY(QTest::qWaitFor([&pinta] { return pinta.valmis(); }));
    const QImage vanha = kuvana(pinta);
    pinta.resize(luonnollinen * 2);
    const QImage venytetty = kuvana(pinta);
    QVERIFY(!pinta.valmis());
    QCOMPARE(venytetty.pixelColor(293, 1004 - 4), vanha.pixelColor(146, 502 - 2));
    QVERIFY(QTest::qWaitFor([&pinta] { return pinta.valmis(); }));
    QCOMPARE(kuvana(pinta).size(), luonnollinen * 2);
  }

 private:
  QTemporaryDir kansio_;
};

QTEST_MAIN(Kuvamuisti)
#include "kuvamuisti_test.moc"
