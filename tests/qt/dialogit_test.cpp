// SPDX-License-Identifier: GPL-3.0-or-later
// The modal dialogs as the player meets them: each opens centred over the window
// that is shown (the title window before a game), the choice dialog takes the
// digits 1-4 in the running game, an input box stops at its limit, and every text
// page has one size with its text block in the middle.

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "calendar/cup.h"
#include "calendar/kaupunki.h"
#include "peli/peli.h"
#include "core/teksti.h"
#include "modaalit.h"
#include "races/rotutaulu.h"
#include "races/uusi_gladiaattori.h"
#include "ui/qt/nimiikkuna.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/qtesitys.h"
#include "ui/qt/sovellus.h"

using ulvera::Esitys;
using ulvera::Peli;
using ulvera::qt::QtEsitys;
using ulvera::qt::Sovellus;

namespace {

using namespace ulvera::qt::testi;

// The game's presentation, told of the title window as the game tells it.
QtEsitys& esitys(Sovellus& sovellus) {
  auto& esitys = dynamic_cast<QtEsitys&>(sovellus.peli().esitys);
  esitys.asetaNimiIkkuna(sovellus.nimiIkkuna());
  return esitys;
}

// With ULVERA_KUVAKANSIO set the whole screen is saved, the window manager's frames too.
void kuvaRuudusta(const QString& nimi) {
  if (const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO"); !kansio.isEmpty()) {
    QTest::qWait(300);  // the display draws the dialog that has just opened
    QGuiApplication::primaryScreen()->grabWindow(0).save(kansio + QLatin1Char('/') + nimi);
  }
}

// Where a dialog opened: with the window manager's frame and without it.
struct Paikka {
  QRect kehys;
  QRect sisus;
};

Paikka paikkaNyt(const QWidget* ikkuna) { return {ikkuna->frameGeometry(), ikkuna->geometry()}; }

// Where the dialog opened, and then it is closed.
Vastaus sijainti(Paikka& paikka) {
  return [&paikka](QWidget* modaali) {
    paikka = paikkaNyt(modaali);
    qobject_cast<QDialog*>(modaali)->done(QDialog::Rejected);
  };
}

// Centred: the middle of the dialog's inside where the window has the middle of its
// inside. Qt places a new dialog as if its frame were as high as the window's; a
// window manager that puts the title bar on top of the place asked lifts it by that.
bool keskella(const Paikka& dialogi, const QWidget* ikkuna) {
  const QPoint ero = dialogi.sisus.center() - ikkuna->geometry().center();
  const int otsikkopalkki = ikkuna->geometry().top() - ikkuna->frameGeometry().top();
  return std::abs(ero.x()) <= 2 && std::abs(ero.y()) <= otsikkopalkki + 2;
}

struct Avaus {
  const char* nimi;
  std::function<void(Esitys&)> avaa;
};

// Every kind of dialog the rules open.
std::vector<Avaus> dialogit(const std::string& sivu) {
  return {
      {"viesti", [](Esitys& e) { e.naytaViesti("Viesti.", ""); }},
      {"kysymys", [](Esitys& e) { e.kysy("Kysymys?", ""); }},
      {"tekstikysely", [](Esitys& e) { e.kysyTeksti("Nimi?", "", "", 16); }},
      {"valinta",
       [](Esitys& e) {
         e.valitse("Valitse", {"Yksi", "Kaksi", "", ""});
       }},
      {"sivu", [sivu](Esitys& e) { e.naytaSivu(sivu, "Sivu"); }},
      {"cup", [](Esitys& e) { e.naytaCup(ulvera::Cupnimet{}, "CUP"); }},
      {"ohje", [](Esitys& e) { e.naytaOhje(); }},
  };
}

// Key by key as typed; QTest::keyClicks knows no ä or ö.
void kirjoitaMerkeittain(QWidget* kohde, const QString& teksti) {
  for (const QChar merkki : teksti)
    QTest::sendKeyEvent(QTest::Click, kohde, Qt::Key_unknown, merkki, Qt::NoModifier);
}

// A month's city with four players: their teams 2, 5, 9 and 13, each with a gladiator.
const std::array<int16_t, 4> ihmiset = {2, 5, 9, 13};

void rakennaKaupunki(Peli& peli) {
  auto& m = peli.maailma;
  m.kaynnissa = true;
  m.vuosi = 900;
  m.kuukausi = 1;
  for (int16_t t = 1; t <= ulvera::joukkueita; ++t) {
    auto& j = m.joukkueet[t];
    j.tietokone = std::find(ihmiset.begin(), ihmiset.end(), t) != ihmiset.end() ? 0 : 1;
    j.divisioona = static_cast<int16_t>(4 - (t - 1) / 4);
    j.sija = static_cast<int16_t>(4 * (5 - j.divisioona) + 1 - t);
    j.nimi.aseta("Joukkue " + ulvera::luku(t));
    j.lkm = 1;
    j.rahat = 500;
    ulvera::uusiGladiaattori(peli, t, 1);
  }
  m.nykyjoukkue = ihmiset[0];
  peli.naytto.ikkuna = ulvera::Ikkuna::Paa;
  ulvera::naytaKaupunki(peli);
}

}  // namespace

class Dialogit : public QObject {
  Q_OBJECT

 private slots:
  // Before a game only the title window shows: every dialog opens over its middle,
  // not over the hidden main window's place.
  void dialogitNimiIkkunanKeskella() {
    Sovellus sovellus(1);
    sovellus.kaynnista();
    auto* nimi = sovellus.nimiIkkuna();
    // The hidden main window stands elsewhere: a dialog centred over it would show.
    sovellus.paaIkkuna()->move(700, 420);
    QVERIFY(QTest::qWaitForWindowExposed(nimi));
    QtEsitys& e = esitys(sovellus);
    for (const Avaus& a : dialogit(ulvera::rotutauluTeksti(sovellus.peli().luettelot))) {
      Paikka paikka;
      vastaaModaaleihin({sijainti(paikka)});
      a.avaa(e);
      QVERIFY2(keskella(paikka, nimi), a.nimi);
    }
  }

  // The new game's first questions, through the title window's button.
  void uudenPelinKysymysNimiIkkunanKeskella() {
    Sovellus sovellus(1);
    sovellus.kaynnista();
    auto* nimi = sovellus.nimiIkkuna();
    sovellus.paaIkkuna()->move(700, 420);
    QVERIFY(QTest::qWaitForWindowExposed(nimi));
    esitys(sovellus);
    Paikka esittely;
    Paikka maara;
    vastaaModaaleihin({[&esittely](QWidget* modaali) {
                         esittely = paikkaNyt(modaali);
                         kuvaRuudusta(QStringLiteral("uusi_peli_esittely.png"));
                         qobject_cast<QDialog*>(modaali)->accept();
                       },
                       [&maara](QWidget* modaali) {
                         kuvaRuudusta(QStringLiteral("uusi_peli_kysymys.png"));
                         sijainti(maara)(modaali);
                       }});
    klikkaa(nimi, QStringLiteral("Command2_0"));
    QVERIFY(keskella(esittely, nimi));
    QVERIFY(keskella(maara, nimi));
  }

  // In the game the dialogs open over the main window; the choice covers the city panel.
  void dialogitPaaikkunanKeskella() {
    Sovellus sovellus(1);
    sovellus.kaynnista();
    sovellus.suorita(rakennaKaupunki);
    auto* paa = sovellus.paaIkkuna();
    QVERIFY(paa->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(paa));
    QtEsitys& e = esitys(sovellus);
    const QWidget* kaupunki = paa->findChild<QWidget*>(QStringLiteral("fcity"));
    for (const Avaus& a : dialogit("Sivu")) {
      Paikka paikka;
      vastaaModaaleihin({sijainti(paikka)});
      a.avaa(e);
      if (std::string{a.nimi} == "valinta") {
        QCOMPARE(paikka.kehys.topLeft(), kaupunki->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(paikka.sisus.size(), kaupunki->size());
      } else {
        QVERIFY2(keskella(paikka, paa), a.nimi);
      }
    }
  }

  // After a player's turn in the city the choice of the next player takes the digits
  // above the letters and those of the keypad, Num Lock on or off, as the help promises.
  void valintaNumeronappaimilla() {
    Sovellus sovellus(1);
    sovellus.kaynnista();
    sovellus.suorita(rakennaKaupunki);
    auto* paa = sovellus.paaIkkuna();
    QApplication::setActiveWindow(paa);
    QVERIFY(QTest::qWaitForWindowActive(paa));
    const auto& m = sovellus.peli().maailma;
    struct Tapaus {
      Qt::Key nappain;
      Qt::KeyboardModifiers muuntimet;
      int16_t joukkue;
    };
    const Tapaus tapaukset[] = {
        {Qt::Key_2, Qt::NoModifier, ihmiset[1]},
        {Qt::Key_4, Qt::NoModifier, ihmiset[3]},
        {Qt::Key_1, Qt::NoModifier, ihmiset[0]},
        {Qt::Key_3, Qt::NoModifier, ihmiset[2]},
        {Qt::Key_1, Qt::KeypadModifier, ihmiset[0]},
        {Qt::Key_4, Qt::KeypadModifier, ihmiset[3]},
        {Qt::Key_2, Qt::KeypadModifier, ihmiset[1]},
        {Qt::Key_3, Qt::KeypadModifier, ihmiset[2]},
        // The keypad with Num Lock off: its 1..4 come as End, Down, PgDn and Left.
        {Qt::Key_Left, Qt::KeypadModifier, ihmiset[3]},
        {Qt::Key_End, Qt::KeypadModifier, ihmiset[0]},
        {Qt::Key_PageDown, Qt::KeypadModifier, ihmiset[2]},
        {Qt::Key_Down, Qt::KeypadModifier, ihmiset[1]},
    };
    for (const Tapaus& t : tapaukset) {
      QString otsikko;
      bool jaiAuki = false;
      vastaaModaaleihin({[&](QWidget* modaali) {
        otsikko = modaali->objectName();
        // The key goes where the platform sends it: to the focus of the active window.
        QWidget* kohde = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : modaali;
        QTest::keyClick(kohde, t.nappain, t.muuntimet);
        // A key that chose nothing: the first player, so the city stays.
        jaiAuki = modaali->isVisible();
        if (jaiAuki) klikkaa(modaali, QStringLiteral("Command1_0"));
      }});
      klikkaa(paa, QStringLiteral("cityb_0"));
      QCOMPARE(otsikko, QStringLiteral("battleva"));
      QVERIFY2(!jaiAuki, qPrintable(QKeySequence(t.nappain).toString()));
      QCOMPARE(m.nykyjoukkue, t.joukkue);
      QCOMPARE(sovellus.peli().vuoro.koodi, ulvera::Ruutu::Kaupunki);
    }
  }

  // A name stops where its prompt says, counted in characters, not in bytes.
  void tekstikyselyPysahtyyRajaan() {
    Sovellus sovellus(1);
    sovellus.kaynnista();
    QtEsitys& e = esitys(sovellus);
    const QString kirjoitettu = QStringLiteral("Äijät ja Öykkärit öisin");  // 23 characters
    QCOMPARE(kirjoitettu.size(), 23);
    struct Tapaus {
      std::size_t enintaan;
      int merkkeja;
    };
    for (const Tapaus& t : {Tapaus{16, 16}, Tapaus{20, 20}, Tapaus{0, 23}}) {
      int raja = -1;
      vastaaModaaleihin({[&](QWidget* modaali) {
        auto* rivi = modaali->findChild<QLineEdit*>();
        QVERIFY(rivi != nullptr);
        raja = rivi->maxLength();
        kirjoitaMerkeittain(rivi, kirjoitettu);
        QTest::keyClick(rivi, Qt::Key_Return);
      }});
      const std::string vastaus = e.kysyTeksti("Kirjoita nimi.", "", "", t.enintaan);
      QCOMPARE(QString::fromStdString(vastaus), kirjoitettu.left(t.merkkeja));
      QCOMPARE(ulvera::merkkeja(vastaus), t.merkkeja);
      if (t.enintaan > 0) QCOMPARE(raja, t.merkkeja);
    }
  }

  // Every page has the same size, the widest of the game fits it without a sideways
  // bar, a long one scrolls, and the text block sits in the middle with its lines
  // aligned as they were.
  void sivuillaYksiKokoJaTekstiKeskella() {
    Sovellus sovellus(1);
    sovellus.kaynnista();
    QtEsitys& e = esitys(sovellus);
    QStringList pitka;
    for (int i = 1; i <= 60; ++i) pitka << QStringLiteral("Rivi %1").arg(i);
    struct Tapaus {
      const char* nimi;
      std::string teksti;
      QString naytetty;  // the label's text
      bool vierittyy;
    };
    const Tapaus tapaukset[] = {
        {"sarjataulukko", "\n     -- 1. DIVISIOONA --\n     Karhut      2   \n       Sudet     1\n",
         QStringLiteral("\n-- 1. DIVISIOONA --\nKarhut      2\n  Sudet     1\n"), false},
        {"rotutaulu", ulvera::rotutauluTeksti(sovellus.peli().luettelot), {}, false},
        {"pitkä", pitka.join(QLatin1Char('\n')).toStdString(), pitka.join(QLatin1Char('\n')), true},
    };
    QSize koko;
    for (const Tapaus& t : tapaukset) {
      vastaaModaaleihin({[&](QWidget* modaali) {
        auto* alue = modaali->findChild<QScrollArea*>();
        auto* teksti = modaali->findChild<QLabel*>(QStringLiteral("Label1"));
        if (!t.naytetty.isNull()) QCOMPARE(teksti->text(), t.naytetty);
        if (koko.isValid()) QCOMPARE(modaali->size(), koko);
        koko = modaali->size();
        QVERIFY2(!alue->horizontalScrollBar()->isVisible(), t.nimi);
        QCOMPARE(alue->verticalScrollBar()->isVisible(), t.vierittyy);
        // The block keeps its own width and has as much room on its left as on its right.
        QCOMPARE(teksti->width(), teksti->sizeHint().width());
        const int vasen = teksti->x();
        const int oikea = alue->viewport()->width() - teksti->geometry().right() - 1;
        QVERIFY2(std::abs(vasen - oikea) <= 1,
                 qPrintable(QStringLiteral("%1: %2 %3").arg(t.nimi).arg(vasen).arg(oikea)));
        klikkaa(modaali, QStringLiteral("Command1"));
      }});
      e.naytaSivu(t.teksti, t.nimi);
    }
  }
};

// A screen as large as a desktop's, so that the windows and the dialogs centred over
// them fit where the game puts them (the offscreen platform's own is 800 x 600).
int main(int argc, char** argv) {
  QTemporaryDir kansio;
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && kansio.isValid()) {
    QFile asetukset(kansio.filePath(QStringLiteral("ruutu.json")));
    if (asetukset.open(QIODevice::WriteOnly)) {
      asetukset.write(R"({
        "screens": [{"name": "ruutu", "x": 0, "y": 0, "width": 1920, "height": 1200,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
      asetukset.close();
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + asetukset.fileName().toUtf8());
    }
  }
  QApplication sovellus(argc, argv);
  Dialogit testi;
  return QTest::qExec(&testi, argc, argv);
}

#include "dialogit_test.moc"
