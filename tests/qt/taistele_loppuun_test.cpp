// SPDX-License-Identifier: GPL-3.0-or-later
// "Taistele loppuun" through the window, by its button and by its key, ends each
// seeded battle exactly as the player's own OKs and quick rounds would.

#include <QPushButton>
#include <QTest>
#include <memory>

#include "battle/vuorot.h"
#include "taistelukehys.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"

using ulvera::qt::Sovellus;
using namespace ulvera::qt::testi;

namespace {

enum class Tapa { Kasin, Nappi, Nappain };

struct Tulos {
  ulvera::Maailma maailma;
  uint64_t kommentteja;
  int seuraavaNoppa;
};

// One battle from its first OK to its end, fought the given way.
Tulos taistele(uint32_t siemen, Tapa tapa) {
  Sovellus sovellus(siemen);
  sovellus.kaynnista();
  sovellus.suorita(rakennaTaistelu);
  auto* paa = sovellus.paaIkkuna();
  [&] { QVERIFY(aktivoi(paa)); }();
  const auto kuittaaja = kuittaaViestit();
  ulvera::Peli& peli = sovellus.peli();
  QTest::keyClick(paa, Qt::Key_Return);  // the first OK, as every way starts
  switch (tapa) {
    case Tapa::Kasin:
      for (int i = 0; i < 5000 && peli.maailma.taistelu.voittaja == 0; ++i) {
        QTest::keyClick(paa, ulvera::okOdottaa(peli) ? Qt::Key_Return : Qt::Key_P);
      }
      break;
    case Tapa::Nappi: paa->findChild<QPushButton*>(QStringLiteral("loppuun"))->click(); break;
    case Tapa::Nappain: QTest::keyClick(paa, Qt::Key_L); break;
  }
  return {peli.maailma, peli.naytto.loki.yhteensa, peli.noppa.noppa(1'000'000)};
}

}  // namespace

class TaisteleLoppuunTesti : public QObject {
  Q_OBJECT

 private slots:
  void samaLoppuKuinKasin_data() {
    QTest::addColumn<uint>("siemen");
    QTest::addColumn<int>("tapa");
    for (const uint siemen : {3U, 11U, 17U, 29U}) {
      QTest::addRow("siemen %u, nappi", siemen) << siemen << static_cast<int>(Tapa::Nappi);
      QTest::addRow("siemen %u, L", siemen) << siemen << static_cast<int>(Tapa::Nappain);
    }
  }

  void samaLoppuKuinKasin() {
    QFETCH(uint, siemen);
    QFETCH(int, tapa);
    const Tulos kasin = taistele(siemen, Tapa::Kasin);
    const Tulos kerralla = taistele(siemen, static_cast<Tapa>(tapa));
    QVERIFY(kasin.maailma.taistelu.voittaja != 0);
    QVERIFY(kasin.maailma == kerralla.maailma);
    QCOMPARE(kerralla.kommentteja, kasin.kommentteja);
    QCOMPARE(kerralla.seuraavaNoppa, kasin.seuraavaNoppa);
  }
};

QTEST_MAIN(TaisteleLoppuunTesti)
#include "taistele_loppuun_test.moc"
