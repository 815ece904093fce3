// SPDX-License-Identifier: GPL-3.0-or-later
// A whole battle fought through the window: the first OK, a step with the
// keyboard, then OK and quick rounds until it is decided.

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "battle/areena.h"
#include "taistelukehys.h"
#include "battle/vuorot.h"
#include "races/uusi_gladiaattori.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"

using ulvera::Peli;
using ulvera::qt::Sovellus;

namespace {

using ulvera::qt::testi::aktivoi;
using ulvera::qt::testi::kuittaaViestit;
using ulvera::qt::testi::rakennaLoitsutaistelu;
using ulvera::qt::testi::rakennaTaistelu;

// Two teams of three on the arena: team 1 human, team 2 the computer's.

}  // namespace

// Each test starts its own application with a fixed seed, so the same keys always meet the same
// dice and the same battle.
class Taistelu : public QObject {
  Q_OBJECT

 private slots:
  void taisteluKaydaanLoppuun() {
    Sovellus sovellus(11);
    sovellus.kaynnista();
    sovellus.suorita(rakennaTaistelu);
    auto* paa = sovellus.paaIkkuna();
    QVERIFY(aktivoi(paa));
    // The timer must stay alive to the end of the test: a message box left open would swallow the
    // keys sent to the main window.
    const auto kuittaaja = kuittaaViestit();

    auto* ok = paa->findChild<QPushButton*>(QStringLiteral("isonappi"));
    QVERIFY(ok->isVisible());
    // Screenshots are written only when ULVERA_KUVAKANSIO names a folder; otherwise the test only
    // checks.
    if (const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO"); !kansio.isEmpty()) {
      paa->grab().save(kansio + QStringLiteral("/taistelu_alku.png"));
    }
    QTest::keyClick(paa, Qt::Key_Return);
    // The first Return is the battle's opening OK, and it must clear the waiting start before any
    // command is sent.
    QVERIFY(sovellus.peli().maailma.taistelu.aloitus_odottaa == 0);
    if (const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO"); !kansio.isEmpty()) {
      paa->grab().save(kansio + QStringLiteral("/taistelu.png"));
    }

    const auto& taistelu = sovellus.peli().maailma.taistelu;
    // While the OK button shows, Return goes on; otherwise every third step presses Up and the
    // others P, so steps 0, 3, 6 give Up and 1, 2, 4, 5 give P. The cap of 2000 keeps a battle
    // that never ends from hanging the run, and the check below then fails.
    for (int askel = 0; askel < 2000 && taistelu.voittaja == 0; ++askel) {
      QTest::keyClick(paa, ok->isVisible() ? Qt::Key_Return : (askel % 3 == 0 ? Qt::Key_Up : Qt::Key_P));
    }
    QVERIFY(taistelu.voittaja != 0);
    // A decided battle must name a loser, and it must be the other side.
    QVERIFY(taistelu.haviaja != 0 && taistelu.haviaja != taistelu.voittaja);
    if (const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO"); !kansio.isEmpty()) {
      paa->grab().save(kansio + QStringLiteral("/taistelu_loppu.png"));
    }
  }

  // Seed 12 with the gladiator given a 2-mana spell and 20 mana, so casting is possible on the
  // first command.
  void loitsuHeitetaanNapistaJaKohdeValitaanHahmosta() {
    Sovellus sovellus(12);
    sovellus.kaynnista();
    sovellus.suorita(rakennaLoitsutaistelu);
    auto* paa = sovellus.paaIkkuna();
    QVERIFY(aktivoi(paa));
    const auto kuittaaja = kuittaaViestit();

    auto& m = sovellus.peli().maailma;
    // Presses OK at most 20 times until team 1's first gladiator has the turn and no OK is
    // waiting, that is, until a command is awaited.
    for (int i = 0; i < 20 && !(m.nykyjoukkue == 1 && m.nykyglad == 1 && !ulvera::okOdottaa(sovellus.peli())); ++i) {
      QTest::keyClick(paa, Qt::Key_Return);
    }
    QCOMPARE(m.nykyglad, static_cast<int16_t>(1));
    // The first spell's button; its caption carries an Alt mark, which is removed before the name
    // is compared.
    auto* nappi = paa->findChild<QPushButton*>(QStringLiteral("casting_0"));
    QVERIFY(nappi->isVisible());
    QCOMPARE(nappi->text().remove(QLatin1Char('&')), QStringLiteral("Vesivasama"));
    nappi->click();
    QCOMPARE(sovellus.peli().vuoro.koodi, ulvera::Ruutu::LoitsuKohde);
    // The target: the first standing enemy figure.
    int kohde = -1;
    // Walks the 12 figures and keeps the first one that maps to a team 2 gladiator with toughness
    // left.
    for (int f = 0; f < 12 && kohde < 0; ++f) {
      int16_t joukkue = 0;
      int16_t g = 0;
      if (ulvera::hahmonGladiaattori(m, f, joukkue, g) && joukkue == 2 && m.joukkueet[2].gladiaattorit[g].kesto_nyt > 0) {
        kohde = f;
      }
    }
    QVERIFY(kohde >= 0);
    const int16_t manaEnnen = m.joukkueet[1].gladiaattorit[1].mana_nyt;
    sovellus.suorita([kohde](Peli& p) { ulvera::hahmoaKlikattu(p, kohde); });
    // The mana falls by exactly the spell's cost of 2, which shows that the cast went through on
    // that target.
    QCOMPARE(m.joukkueet[1].gladiaattorit[1].mana_nyt, static_cast<int16_t>(manaEnnen - 2));
    if (const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO"); !kansio.isEmpty()) {
      paa->grab().save(kansio + QStringLiteral("/loitsu.png"));
    }
  }
};

QTEST_MAIN(Taistelu)
#include "taistelu_test.moc"
