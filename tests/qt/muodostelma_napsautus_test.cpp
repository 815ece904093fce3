// SPDX-License-Identifier: GPL-3.0-or-later
// The formation made with the mouse's clicks in the window: a click on a bench
// picture and then on a place puts the gladiator there, the bench marks him, and a
// click on the bench takes him off again. A press that wobbles less than a drag is
// still a click.

#include <QLabel>
#include <QTest>

#include "calendar/muodostelma.h"
#include "calendar/ottelupaiva.h"
#include "kaupunkikehys.h"
#include "peli/lomakkeen_valinta.h"
#include "ui/qt/muodostelmanakyma.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"

using ulvera::qt::Sovellus;

namespace {

using Paikat = std::array<int16_t, 7>;

QWidget* ruutu(QWidget* ikkuna, const QString& nimi) {
  auto* w = ikkuna->findChild<QWidget*>(nimi);
  if (w == nullptr) qFatal("%s puuttuu", qPrintable(nimi));
  return w;
}

void kuva(QWidget* ikkuna, const QString& nimi) {
  if (const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO"); !kansio.isEmpty()) {
    ikkuna->grab().save(kansio + QLatin1Char('/') + nimi);
  }
}

}  // namespace

class MuodostelmaNapsautuksin : public QObject {
  Q_OBJECT

 private slots:
  void penkkiJaPaikkaNapsautuksin() {
    Sovellus sovellus(5);
    sovellus.kaynnista();
    sovellus.suorita([](ulvera::Peli& p) {
      ulvera::qt::testi::rakennaLiiga(p, 1, 1);
      ulvera::lukitseOttelujenAjaksi(p);
      ulvera::naytaLomake(p, 1, 1);
      ulvera::avaaMuodostelma(p, 1);
    });
    auto* paa = sovellus.paaIkkuna();
    QVERIFY(paa->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(paa));
    const auto& j = sovellus.peli().maailma.joukkueet[1];
    const auto& fosa = sovellus.peli().naytto.muodostelma;

    // Bench picture of slot 2, then place 3; slot 3, then place 1.
    QTest::mouseClick(ruutu(paa, QStringLiteral("muotit_1")), Qt::LeftButton);
    QVERIFY(fosa.nostettu);
    QCOMPARE(fosa.valinta, static_cast<int16_t>(2));
    QCOMPARE(paa->findChild<QLabel*>(QStringLiteral("ohje"))->text(), QString::fromStdString(fosa.ohje));
    QTest::mouseClick(ruutu(paa, QStringLiteral("muoto_2")), Qt::LeftButton);
    QCOMPARE(j.muodostelma, (Paikat{0, 0, 0, 2, 0, 0, 0}));
    QCOMPARE(fosa.muotit[1].sijoitettu, static_cast<int16_t>(3));

    // A press that moves less than a drag needs is a click all the same.
    QWidget* penkilla = ruutu(paa, QStringLiteral("muotit_2"));
    const QPoint keski = penkilla->rect().center();
    QTest::mousePress(penkilla, Qt::LeftButton, {}, keski);
    QTest::mouseMove(penkilla, keski + QPoint(1, 0));
    QTest::mouseRelease(penkilla, Qt::LeftButton, {}, keski + QPoint(1, 0));
    QCOMPARE(fosa.valinta, static_cast<int16_t>(3));
    QTest::mouseClick(ruutu(paa, QStringLiteral("muoto_0")), Qt::LeftButton);
    QCOMPARE(j.muodostelma, (Paikat{0, 3, 0, 2, 0, 0, 0}));
    kuva(paa, QStringLiteral("muodostelma_napsautuksin.png"));

    // The one on place 3 picked up from his place goes back with a click on the bench.
    QTest::mouseClick(ruutu(paa, QStringLiteral("muoto_2")), Qt::LeftButton);
    QCOMPARE(fosa.valinta, static_cast<int16_t>(2));
    kuva(paa, QStringLiteral("muodostelma_nostettu.png"));
    QWidget* penkki = ruutu(paa, QStringLiteral("penkki"));
    QTest::mouseClick(penkki, Qt::LeftButton, {}, QPoint(penkki->width() - 4, penkki->height() / 2));
    QCOMPARE(j.muodostelma, (Paikat{0, 3, 0, 0, 0, 0, 0}));
    QCOMPARE(j.gladiaattorit[2].valittu, static_cast<int16_t>(0));
    QCOMPARE(fosa.muotit[1].sijoitettu, static_cast<int16_t>(0));
  }
};

QTEST_MAIN(MuodostelmaNapsautuksin)
#include "muodostelma_napsautus_test.moc"
