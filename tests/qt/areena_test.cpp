// SPDX-License-Identifier: GPL-3.0-or-later
// The battle screen at a glance: the sides' coloured bases (and their second cue, the
// tabbed corners of side 2), the endurance bars, a figure's tooltip, the animations
// that a new picture ends at once, the teams' names in their colours, and the battle
// buttons that underline their plain keys A, P and L and leave Alt to the menus.

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <memory>

#include "battle/vuorot.h"
#include "peli/sallitut.h"
#include "taistelukehys.h"
#include "ui/joukkuevarit.h"
#include "ui/qt/areenakuviot.h"
#include "ui/qt/kuvat.h"
#include "ui/qt/liike.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"
#include "ui/qt/taistelunakyma.h"

using ulvera::Areenamalli;
using ulvera::Hahmotieto;
using ulvera::qt::Areena;

namespace {

constexpr int sivu = 60;  // the squares of the test arena, in pixels
const QColor sininen{0, 114, 178};
const QColor punainen{213, 94, 0};

int ero(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

Hahmotieto tieto(const char* nimi, const char* joukkue, int kestoNyt, int kesto, int luokka, const char* kunto) {
  Hahmotieto t;
  t.nimi = nimi;
  t.joukkue = joukkue;
  t.rotu = "Ihminen";
  t.kunto = kunto;
  t.kesto_nyt = static_cast<int16_t>(kestoNyt);
  t.kesto = static_cast<int16_t>(kesto);
  t.kuntoluokka = static_cast<int16_t>(luokka);
  return t;
}

// Two figures a side: side 1 ("Karhut", blue) at the top, side 2 ("Sudet", vermillion) below.
Areenamalli malli() {
  Areenamalli m;
  m.puolen_nimi = {"Karhut", "Sudet"};
  m.puolen_vari = {ulvera::pelaajien_varit[0], ulvera::tietokoneen_vari};
  const auto aseta = [&m](int f, int x, int y, Hahmotieto t) {
    auto& se = m.se[static_cast<std::size_t>(f)];
    se.nakyva = true;
    se.rotu = static_cast<int16_t>(f % 5);
    se.x = static_cast<int16_t>(x);
    se.y = static_cast<int16_t>(y);
    m.tiedot[static_cast<std::size_t>(f)] = std::move(t);
  };
  aseta(0, 1, 1, tieto("Aarne", "Karhut", 12, 12, 1, "terve"));
  aseta(1, 4, 1, tieto("Bertta", "Karhut", 6, 12, 3, "vakavasti haavoittunut"));
  aseta(6, 1, 8, tieto("Cecilia", "Sudet", 9, 12, 2, "lievästi haavoittunut"));
  aseta(7, 4, 8, tieto("Daavid", "Sudet", -3, 12, 5, "tajuton"));
  m.se[7].makaa = true;
  m.tiedot[6].vaikutukset = {"Hidastus (3 kierrosta)"};
  return m;
}

std::unique_ptr<Areena> areena(ulvera::qt::Kuvavarasto& kuvat) {
  auto a = std::make_unique<Areena>(kuvat, nullptr);
  a->resize(ulvera::areenan_leveys * sivu + 16, ulvera::areenan_korkeus * sivu + 16);
  a->show();
  return a;
}

// Any message box on the way is read and closed while the returned timer lives.
std::unique_ptr<QTimer> kuittaaViestit() {
  auto kuittaaja = std::make_unique<QTimer>();
  QObject::connect(kuittaaja.get(), &QTimer::timeout, [] {
    if (auto* laatikko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) laatikko->accept();
  });
  kuittaaja->start(10);
  return kuittaaja;
}

}  // namespace

class AreenaTesti : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ulvera::qt::lataaKuvat(); }

  void animaatiotOvatTesteissaPoissa() {
    QVERIFY(ulvera::qt::animaatiotEstetty());
    QVERIFY(!ulvera::qt::animaatiotPaalla());
    const auto a = areena(kuvat_);
    QVERIFY(!a->animaatiot());
  }

  void puoletJaKestopalkit_data() {
    QTest::addColumn<int>("f");
    QTest::addColumn<QColor>("puolenVari");
    QTest::addColumn<bool>("kielekkeet");
    QTest::addColumn<double>("osuus");
    QTest::addColumn<QColor>("palkinVari");
    QTest::newRow("puoli 1, terve") << 0 << sininen << false << 1.0 << QColor(46, 204, 64);
    QTest::newRow("puoli 1, vakavasti") << 1 << sininen << false << 0.5 << QColor(255, 140, 0);
    QTest::newRow("puoli 2, lievästi") << 6 << punainen << true << 0.75 << QColor(240, 220, 40);
    QTest::newRow("puoli 2, tajuton") << 7 << punainen << true << 0.0 << QColor();
  }

  void puoletJaKestopalkit() {
    QFETCH(int, f);
    QFETCH(QColor, puolenVari);
    QFETCH(bool, kielekkeet);
    QFETCH(double, osuus);
    QFETCH(QColor, palkinVari);
    const auto a = areena(kuvat_);
    a->nayta(malli(), false);
    const QImage kuva = a->grab().toImage();
    QCOMPARE(kuva.devicePixelRatio(), 1.0);

    // The base shows the side's colour at the left of the portrait; a lying figure's dimmed.
    const QRectF pohja = a->pohja(f);
    const QColor reuna = kuva.pixelColor(QPointF(pohja.left() + 2.5, pohja.center().y()).toPoint());
    if (f == 7) {
      QVERIFY2(ero(reuna, puolenVari) < 300 && reuna.red() > reuna.blue(), qPrintable(reuna.name()));
    } else {
      QVERIFY2(ero(reuna, puolenVari) < 40, qPrintable(reuna.name() + QStringLiteral(" / ") + puolenVari.name()));
    }
    // The second cue: side 2's base has a tab in the corner, side 1's a round corner.
    if (f != 7) {
      for (const QPointF kulma : {pohja.topLeft() + QPointF(2.5, 2.5), pohja.topRight() + QPointF(-2.5, 2.5),
                                  pohja.bottomLeft() + QPointF(2.5, -2.5), pohja.bottomRight() + QPointF(-2.5, -2.5)}) {
        QCOMPARE(ero(kuva.pixelColor(kulma.toPoint()), puolenVari) < 40, kielekkeet);
      }
    }

    // The bar: as long as the endurance left, in the condition's colour, on a dark backing.
    const QRectF palkki = a->kestopalkki(f);
    QVERIFY(palkki.height() >= 3 && palkki.height() <= 5);
    const int y = static_cast<int>(palkki.center().y());
    int taytetty = 0;
    for (int x = static_cast<int>(palkki.left()); x < static_cast<int>(palkki.right()); ++x) {
      if (palkinVari.isValid() && ero(kuva.pixelColor(x, y), palkinVari) < 30) ++taytetty;
    }
    QVERIFY2(std::abs(taytetty - qRound(palkki.width() * osuus)) <= 1,
             qPrintable(QStringLiteral("%1 / %2").arg(taytetty).arg(palkki.width())));
    const QColor tausta = kuva.pixelColor(static_cast<int>(palkki.right()) - 1, y);
    if (osuus < 0.9) QVERIFY2(tausta.red() < 60 && tausta.green() < 60 && tausta.blue() < 60, qPrintable(tausta.name()));
  }

  void puolienVaritEroavat() {
    const auto a = areena(kuvat_);
    a->nayta(malli(), false);
    const QImage kuva = a->grab().toImage();
    if (const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO"); !kansio.isEmpty()) {
      kuva.save(kansio + QStringLiteral("/areena_malli.png"));
    }
    const auto reuna = [&](int f) {
      const QRectF pohja = a->pohja(f);
      return kuva.pixelColor(QPointF(pohja.left() + 2.5, pohja.center().y()).toPoint());
    };
    QVERIFY(ero(reuna(0), reuna(6)) > 150);
    QVERIFY(ero(reuna(0), reuna(1)) < 20);
  }

  void tyokaluvihjeKertooHahmon() {
    const auto a = areena(kuvat_);
    a->nayta(malli(), false);
    const QString vihje = a->tyokaluvihje(6);
    for (const char* osa : {"Cecilia", "Joukkue", "Sudet", "Rotu", "Ihminen", "Kesto", "9 / 12", "Kunto",
                            "lievästi haavoittunut", "Loitsut", "Hidastus (3 kierrosta)"}) {
      QVERIFY2(vihje.contains(QString::fromUtf8(osa)), osa);
    }
    const QString toinen = a->tyokaluvihje(7);
    QVERIFY(toinen.contains(QStringLiteral("Daavid")) && toinen.contains(QStringLiteral("-3 / 12")));
    QVERIFY(toinen.contains(QStringLiteral("tajuton")));
    QVERIFY(!toinen.contains(QStringLiteral("Loitsut")));
    QVERIFY(a->tyokaluvihje(3).isEmpty());  // nobody there

    // Hovering shows it.
    const QPoint keski = a->hahmonAlue(0).center().toPoint();
    QHelpEvent apu(QEvent::ToolTip, keski, a->mapToGlobal(keski));
    QApplication::sendEvent(a.get(), &apu);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QStringLiteral("Aarne")));
    QToolTip::hideText();
  }

  // The changes between two pictures: a step, a blow at a neighbour, a missile far
  // away, and the damage; none of the moves, blows or flights lasts over 200 ms.
  void liikkeetValilla() {
    const Areenamalli ennen = malli();
    Areenamalli jalkeen = ennen;
    jalkeen.se[0].x = 2;  // Aarne steps right, then strikes Cecilia? She is far: a missile.
    jalkeen.se[0].kehys = true;
    jalkeen.ef[6].nakyva = true;
    jalkeen.ef[6].ohimeneva = true;
    jalkeen.ef[6].naytetty = 1;
    jalkeen.tiedot[6].kesto_nyt = 5;
    auto l = ulvera::qt::liikkeetValilla(ennen, jalkeen);
    QCOMPARE(l.siirrot.size(), std::size_t{1});
    QCOMPARE(l.siirrot[0].f, 0);
    QCOMPARE(l.iskut.size(), std::size_t{1});
    QVERIFY(!l.iskut[0].lahella);
    QCOMPARE(l.vahingot.size(), std::size_t{1});
    QCOMPARE(l.vahingot[0].maara, 4);
    QVERIFY(ulvera::qt::siirron_kesto <= 200 && ulvera::qt::lennon_kesto <= 200 && ulvera::qt::syoksyn_kesto <= 200);
    QVERIFY(l.kesto() <= 1000);

    // Next to him: a lunge.
    jalkeen.se[6].x = 2;
    jalkeen.se[6].y = 2;
    l = ulvera::qt::liikkeetValilla(ennen, jalkeen);
    QCOMPARE(l.iskut.size(), std::size_t{1});
    QVERIFY(l.iskut[0].lahella);

    // Another battle's picture plays nothing.
    Areenamalli toinen = jalkeen;
    toinen.puolen_nimi[1] = "Haukat";
    QVERIFY(ulvera::qt::liikkeetValilla(ennen, toinen).tyhja());
  }

  void uusiKuvaViimeisteleeAnimaation() {
    const auto a = areena(kuvat_);
    a->asetaAnimaatiot(true);
    QVERIFY(QTest::qWaitForWindowExposed(a.get()));
    const Areenamalli ennen = malli();
    a->nayta(ennen, false);
    QVERIFY(!a->animaatioKaynnissa());
    const QRectF alku = a->hahmonAlue(0);

    Areenamalli jalkeen = ennen;
    jalkeen.se[0].x = 2;
    jalkeen.se[0].kehys = true;
    jalkeen.ef[6].nakyva = true;
    jalkeen.ef[6].ohimeneva = true;
    jalkeen.ef[6].naytetty = 1;
    jalkeen.tiedot[6].kesto_nyt = 5;
    a->nayta(jalkeen, false);
    QVERIFY(a->animaatioKaynnissa());
    // The step has only begun: Aarne is still nearer his old square than the new one.
    QVERIFY(std::abs(a->hahmonAlue(0).left() - alku.left()) < sivu / 2.0);
    a->grab();  // painting in the middle of it works

    // The next command's picture ends it at once: Aarne stands on his new square.
    a->nayta(jalkeen, false);
    QVERIFY(!a->animaatioKaynnissa());
    QCOMPARE(a->hahmonAlue(0).left(), alku.left() + sivu);

    // With animations off nothing starts.
    a->asetaAnimaatiot(false);
    a->nayta(ennen, false);
    QVERIFY(!a->animaatioKaynnissa());
    QCOMPARE(a->hahmonAlue(0), alku);
  }

  void joukkueetPuoltensaVareissa() {
    ulvera::qt::KomentoNakyma komennot(nullptr);
    const Areenamalli m = malli();
    ulvera::Komentopaneeli paneeli;
    paneeli.battlejoukkueet = "Karhut vs.\nSudet";
    komennot.nayta(paneeli, m);
    auto* nimet = komennot.findChild<QLabel*>(QStringLiteral("battlejoukkueet"));
    QVERIFY(nimet != nullptr);
    if (const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO"); !kansio.isEmpty()) {
      komennot.resize(300, 400);
      komennot.grab().save(kansio + QStringLiteral("/komennot_malli.png"));
    }
    const QString teksti = nimet->text();
    QVERIFY(teksti.contains(QStringLiteral("Karhut")) && teksti.contains(QStringLiteral("Sudet")));
    QVERIFY(teksti.contains(sininen.name()) && teksti.contains(punainen.name()));
    QVERIFY(teksti.indexOf(QStringLiteral("Karhut")) < teksti.indexOf(QStringLiteral("Sudet")));
    // Every team colour carries its name at a contrast of 4.5:1 at least.
    for (const ulvera::Vari v : {ulvera::pelaajien_varit[0], ulvera::pelaajien_varit[1], ulvera::pelaajien_varit[2],
                                 ulvera::pelaajien_varit[3], ulvera::tietokoneen_vari}) {
      const QColor vari = ulvera::qt::qvari(v);
      QVERIFY2(ulvera::qt::kontrasti(vari, ulvera::qt::luettavaTekstivari(vari)) >= 4.5, qPrintable(vari.name()));
    }
    // The switch of the animations is on the panel, off and barred here.
    auto* kytkin = komennot.findChild<QCheckBox*>(QStringLiteral("animaatiot"));
    QVERIFY(kytkin != nullptr && !kytkin->isChecked() && !kytkin->isEnabled());
    QVERIFY(!kytkin->toolTip().isEmpty());
  }

  // In a battle: Ammu, Pikakierros and Taistele loppuun underline A, P and l, take no
  // Alt shortcut and name their key; Alt+A still opens "Apua"; the button fights to the end.
  void taistelunNappaimet() {
    ulvera::qt::Sovellus sovellus(11);
    sovellus.kaynnista();
    sovellus.suorita(ulvera::qt::testi::rakennaTaistelu);
    auto* paa = sovellus.paaIkkuna();
    QApplication::setActiveWindow(paa);
    QVERIFY(QTest::qWaitForWindowActive(paa));
    const auto kuittaaja = kuittaaViestit();
    auto& peli = sovellus.peli();
    auto* ok = paa->findChild<QPushButton*>(QStringLiteral("isonappi"));
    auto* ammu = paa->findChild<QPushButton*>(QStringLiteral("shoot_0"));
    auto* pika = paa->findChild<QPushButton*>(QStringLiteral("shoot_2"));
    auto* loppuun = paa->findChild<QPushButton*>(QStringLiteral("loppuun"));
    QVERIFY(ammu != nullptr && pika != nullptr && loppuun != nullptr);
    QVERIFY(ok->isVisible() && !loppuun->isVisible());  // hidden while the big OK waits
    for (int i = 0;
         i < 40 && (ulvera::okOdottaa(peli) || !ulvera::sallittu(peli, ulvera::Syote::Taistelukomento));
         ++i) {
      QTest::keyClick(paa, Qt::Key_Return);
    }
    QVERIFY(ulvera::sallittu(peli, ulvera::Syote::Taistelukomento));
    QVERIFY(loppuun->isVisible() && pika->isVisible());  // Ammu shows only with a missile weapon

    QVERIFY2(ammu->text() == QStringLiteral("&Ammu") || ammu->text() == QStringLiteral("L&ataa varsijousi"),
             qPrintable(ammu->text()));
    QCOMPARE(pika->text(), QStringLiteral("&Pikakierros"));
    QCOMPARE(loppuun->text(), QStringLiteral("Taistele &loppuun"));
    for (QPushButton* nappi : {ammu, pika, loppuun}) QVERIFY2(nappi->shortcut().isEmpty(), qPrintable(nappi->text()));
    QVERIFY(ammu->toolTip().contains(QStringLiteral("Pikanäppäin: A")));
    QVERIFY(pika->toolTip().contains(QStringLiteral("Pikanäppäin: P")));
    QVERIFY(loppuun->toolTip().contains(QStringLiteral("Pikanäppäin: L")));

    // The teams' names stand in their colours over the commands.
    auto* nimet = paa->findChild<QLabel*>(QStringLiteral("battlejoukkueet"));
    QVERIFY(nimet->text().contains(QStringLiteral("Jäiset Jätit").toHtmlEscaped()));
    QVERIFY(nimet->text().contains(ulvera::qt::qvari(ulvera::pelaajien_varit[0]).name()));

    // Alt+A opens the menu "Apua", and the battle goes on untouched.
    const auto koodi = peli.vuoro.koodi;
    QTest::keyClick(paa, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* valikko = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(valikko->title().remove(QLatin1Char('&')), QStringLiteral("Apua"));
    valikko->close();
    QCOMPARE(peli.vuoro.koodi, koodi);

    // "Taistele loppuun" fights the battle to its end.
    loppuun->click();
    QVERIFY(peli.maailma.taistelu.voittaja != 0);
  }

 private:
  ulvera::qt::Kuvavarasto kuvat_;  // the pictures of the arenas made alone
};

QTEST_MAIN(AreenaTesti)
#include "areena_test.moc"
