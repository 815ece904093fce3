// SPDX-License-Identifier: GPL-3.0-or-later
// The history window over a saved two-player game of more than a year: its menu
// entry opens it on the current team with the other player's team beside it, the
// charts carry a series a team, the chosen one drawn thicker, and the seasons'
// table holds the ended year and the one under way.

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include "../calendar/kuukauden_pelaaja.h"
#include "../testipeli.h"
#include "calendar/kuukausi.h"
#include "kulku/historiatiedosto.h"
#include "kulku/tallennus.h"
#include "kulku/uusi_peli.h"
#include "modaalit.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"

using ulvera::Peli;
using ulvera::qt::Sovellus;
using namespace ulvera::qt::testi;

namespace {

// Two players, fourteen months played: the game waits in March of the second year.
bool tallennaKaksivuotinenPeli(const std::string& polku) {
  ulvera::SkriptattuEsitys esitys;
  Peli peli{ulvera::testiluettelot(), esitys, 3};
  esitys.tekstit = {"2", "Ääliöt", "Örkit"};
  esitys.kyllaEi = {true, true};
  if (!ulvera::aloitaUusiPeli(peli)) return false;
  ulvera::kuukaudenAlku(peli);
  for (int k = 0; k < 14; ++k) ulvera::pelaaKuukausiPikakierroksin(peli, esitys);
  return ulvera::tallennaPolkuun(peli, polku) == ulvera::Tallennustulos::tallennettu;
}

QList<QLineSeries*> sarjat(QWidget* ikkuna, const char* kaavio) {
  auto* nakyma = ikkuna->findChild<QChartView*>(QString::fromLatin1(kaavio));
  QList<QLineSeries*> tulos;
  if (nakyma == nullptr) return tulos;
  for (QAbstractSeries* sarja : nakyma->chart()->series()) tulos.append(qobject_cast<QLineSeries*>(sarja));
  return tulos;
}

}  // namespace

class Historia : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    kansio_ = QDir::temp().filePath(QStringLiteral("ulvera_historia_qt"));
    QDir(kansio_).removeRecursively();
    QVERIFY(QDir().mkpath(kansio_));
    polku_ = QDir(kansio_).filePath(QStringLiteral("kaksi vuotta.UL5"));
    QVERIFY(tallennaKaksivuotinenPeli(polku_.toStdString()));
  }
  void cleanupTestCase() { QDir(kansio_).removeRecursively(); }

  void ikkunaAvautuuTallennetunPelinHistoriaan() {
    Sovellus sovellus(1);
    sovellus.kaynnista(polku_);
    QCOMPARE(sovellus.peli().naytto.teksti, std::string{"Tilanne on avattu."});
    const int16_t nykyinen = sovellus.peli().maailma.nykyjoukkue;
    const QString oma = QString::fromStdString(sovellus.peli().maailma.joukkue(nykyinen).nimi.trimmattu());
    const QString toinen =
        QString::fromStdString(sovellus.peli().maailma.joukkue(nykyinen == 1 ? 2 : 1).nimi.trimmattu());

    bool nahty = false;
    vastaaModaaleihin({[&](QWidget* ikkuna) {
      QCOMPARE(ikkuna->objectName(), QStringLiteral("historia"));
      QCOMPARE(ikkuna->windowTitle(), QStringLiteral("Historia"));
      QCOMPARE(ikkuna->findChild<QComboBox*>(QStringLiteral("historia_joukkue"))->currentData().toInt(),
               static_cast<int>(nykyinen));
      for (const char* kaavio : {"kaavio_sarja", "kaavio_rahat", "kaavio_tyytyvaisyys", "kaavio_vahvuus"}) {
        const QList<QLineSeries*> viivat = sarjat(ikkuna, kaavio);
        QCOMPARE(viivat.size(), 2);
        // The chosen team is drawn last, on top, and thicker; fifteen month starts each.
        QCOMPARE(viivat.back()->name(), oma);
        QCOMPARE(viivat.front()->name(), toinen);
        QVERIFY(viivat.back()->pen().widthF() > viivat.front()->pen().widthF());
        QCOMPARE(viivat.back()->count(), 15);
      }
      // The ladder: a point on 1..16 for every month.
      for (const QPointF& kohta : sarjat(ikkuna, "kaavio_sarja").back()->points()) {
        QVERIFY(kohta.y() >= 1 && kohta.y() <= 16);
      }
      QVERIFY(ikkuna->findChild<QLabel*>(QStringLiteral("historia_selite"))->text().contains(toinen));

      auto* kaudet = ikkuna->findChild<QTableWidget*>(QStringLiteral("historia_kaudet"));
      QCOMPARE(kaudet->rowCount(), 2);
      QCOMPARE(kaudet->item(0, 0)->text(), QStringLiteral("900"));
      QCOMPARE(kaudet->item(1, 0)->text(), QStringLiteral("901 (kesken)"));

      // Choosing a computer team shows it with both human teams.
      auto* joukkue = ikkuna->findChild<QComboBox*>(QStringLiteral("historia_joukkue"));
      joukkue->setCurrentIndex(joukkue->findData(10));
      QCOMPARE(sarjat(ikkuna, "kaavio_rahat").size(), 3);
      QCOMPARE(sarjat(ikkuna, "kaavio_rahat").back()->name(),
               QString::fromStdString(sovellus.peli().maailma.joukkue(10).nimi.trimmattu()));
      nahty = true;
      QTest::keyClick(ikkuna, Qt::Key_Escape);
    }});
    auto* historia = sovellus.paaIkkuna()->findChild<QAction*>(QStringLiteral("menu_historia"));
    QVERIFY(historia != nullptr);
    QCOMPARE(historia->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    historia->trigger();
    QVERIFY(nahty);
  }

 private:
  QString kansio_;
  QString polku_;
};

QTEST_MAIN(Historia)
#include "historia_test.moc"
