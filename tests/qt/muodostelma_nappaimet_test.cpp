// SPDX-License-Identifier: GPL-3.0-or-later
// A formation made with the keyboard alone in the window: from the title window
// through a new game and the city to the formation panel, the gladiators placed
// with the keys, and Enter starts the battle.

#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ui/qt/muodostelmanakyma.h"
#include "ui/qt/nimiikkuna.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"

using ulvera::qt::Sovellus;

namespace {

// Answers every modal dialog as it opens: the new game's questions as a lone player
// with a ready-made squad, "Kyllä" to the auction question, OK to any message.
void vastaaKaikkiin(QTimer& ajastin) {
  QObject::connect(&ajastin, &QTimer::timeout, [] {
    QWidget* modaali = QApplication::activeModalWidget();
    if (auto* kysely = qobject_cast<QInputDialog*>(modaali)) {
      const bool maara = kysely->labelText().contains(QStringLiteral("Kuinka monta pelaajaa"));
      kysely->setTextValue(maara ? QStringLiteral("1") : QStringLiteral("Jäiset Jätit"));
      kysely->accept();
    } else if (auto* laatikko = qobject_cast<QMessageBox*>(modaali)) {
      QAbstractButton* kylla = laatikko->button(QMessageBox::Yes);
      if (kylla != nullptr) {
        kylla->click();
      } else {
        laatikko->accept();
      }
    } else if (auto* dialogi = qobject_cast<QDialog*>(modaali)) {
      dialogi->accept();
    }
  });
  ajastin.start(20);
}

QPushButton* nappi(QWidget* ikkuna, const QString& nimi) {
  auto* n = ikkuna->findChild<QPushButton*>(nimi);
  if (n == nullptr) qFatal("%s puuttuu", qPrintable(nimi));
  return n;
}

// The key of a button's Alt-letter, the one after its '&'.
Qt::Key altKirjain(const QPushButton* nappi) {
  const QString teksti = nappi->text();
  const qsizetype i = teksti.indexOf(QLatin1Char('&'));
  if (i < 0 || i + 1 >= teksti.size()) qFatal("%s: ei kirjainta", qPrintable(nappi->objectName()));
  return static_cast<Qt::Key>(teksti[i + 1].toUpper().unicode());
}

void kuva(QWidget* ikkuna, const QString& nimi) {
  if (const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO"); !kansio.isEmpty()) {
    ikkuna->grab().save(kansio + QLatin1Char('/') + nimi);
  }
}

}  // namespace

class MuodostelmaNappaimin : public QObject {
  Q_OBJECT

 private slots:
  void muodostelmaTehdaanNappaimillaJaEnterAloittaa() {
    Sovellus sovellus(5);
    sovellus.kaynnista();
    QTimer vastaaja;
    vastaaKaikkiin(vastaaja);
    nappi(sovellus.nimiIkkuna(), QStringLiteral("Command2_0"))->click();
    auto* paa = sovellus.paaIkkuna();
    QVERIFY(paa->isVisible());
    QApplication::setActiveWindow(paa);
    QVERIFY(QTest::qWaitForWindowActive(paa));

    // The month opens at the inn; out to the city ("Pois"), and the turn ends for the matches.
    if (auto* pois = nappi(paa, QStringLiteral("kauppab_2")); pois->isVisible()) pois->click();
    nappi(paa, QStringLiteral("cityb_0"))->click();
    auto& peli = sovellus.peli();
    QCOMPARE(peli.vuoro.koodi, ulvera::Ruutu::Muodostelma);
    auto* fosa = paa->findChild<ulvera::qt::MuodostelmaNakyma*>(QStringLiteral("fosa"));
    QVERIFY(fosa->isVisible());
    // "Taistelu Alkakoon!" holds the window's focus; the offscreen platform does not give
    // the window back its activation after the dialogs, a desktop does.
    QCOMPARE(paa->focusWidget(), nappi(paa, QStringLiteral("Command1")));
    QApplication::setActiveWindow(paa);
    QVERIFY(QTest::qWaitForWindowActive(paa));
    QTRY_COMPARE(QApplication::focusWidget(), nappi(paa, QStringLiteral("Command1")));

    const int16_t t = peli.maailma.nykyjoukkue;
    const auto& j = peli.maailma.joukkueet[t];
    QVERIFY(j.lkm >= 4);
    for (int16_t g = 1; g <= j.lkm; ++g) QVERIFY(j.gladiaattorit[g].loukkaantunut == 0);
    // The captions stay the rules' own; the view only marks each button's Alt-letter.
    QCOMPARE(peli.naytto.muodostelma.fosa_nappi[2].teksti, std::string{"Tyhjennä muodostelma"});
    QCOMPARE(nappi(paa, QStringLiteral("fosa_nappi_2"))->text().remove(QLatin1Char('&')),
             QStringLiteral("Tyhjennä muodostelma"));

    // Alt + the letter of "Tee muodostelma automaattisesti" fills the formation, that of
    // "Tyhjennä muodostelma" clears it again (a mnemonic animates the click, so the press
    // lands a moment later); the focus stays on "Taistelu Alkakoon!".
    QTest::keyClick(paa, altKirjain(nappi(paa, QStringLiteral("fosa_nappi_3"))), Qt::AltModifier);
    QTRY_VERIFY(j.muodostelma[1] != 0);
    QTest::keyClick(paa, altKirjain(nappi(paa, QStringLiteral("fosa_nappi_2"))), Qt::AltModifier);
    QTRY_COMPARE(j.muodostelma, (std::array<int16_t, 7>{}));
    QCOMPARE(QApplication::focusWidget(), nappi(paa, QStringLiteral("Command1")));

    // Keys as a player types them, to the widget that has the focus.
    auto nappaile = [](std::initializer_list<Qt::Key> nappaimet) {
      for (Qt::Key n : nappaimet) QTest::keyClick(QApplication::focusWidget(), n);
    };
    nappaile({Qt::Key_1, Qt::Key_Right, Qt::Key_2, Qt::Key_Right, Qt::Key_3, Qt::Key_Down, Qt::Key_4});
    QCOMPARE(j.muodostelma, (std::array<int16_t, 7>{0, 1, 2, 3, 4, 0, 0}));
    kuva(paa, QStringLiteral("muodostelma_nappaimin.png"));
    // A placed one moves and swaps with a digit; Backspace and Delete take him off.
    nappaile({Qt::Key_Home, Qt::Key_6, Qt::Key_Right, Qt::Key_4, Qt::Key_Backspace});
    QCOMPARE(j.muodostelma, (std::array<int16_t, 7>{0, 0, 4, 3, 0, 0, 1}));
    nappaile({Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete, Qt::Key_5});
    QCOMPARE(peli.naytto.muodostelma.valinta, static_cast<int16_t>(1));
    QCOMPARE(j.muodostelma, (std::array<int16_t, 7>{0, 0, 4, 3, 0, 1, 0}));
    QVERIFY(peli.naytto.muodostelma.muotit[0].kohdistettu && peli.naytto.muodostelma.muoto[4].kohdistettu);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(peli.maailma.muodostelma_valmis[static_cast<std::size_t>(t)], static_cast<int16_t>(1));
    QVERIFY(ulvera::onTaisteluruutu(peli.vuoro.koodi));
    QCOMPARE(peli.naytto.paneeli, ulvera::Paneeli::Areena);
    QCOMPARE(j.muodostelma, (std::array<int16_t, 7>{0, 0, 4, 3, 0, 1, 0}));
    kuva(paa, QStringLiteral("muodostelma_taistelu.png"));
  }
};

QTEST_MAIN(MuodostelmaNappaimin)
#include "muodostelma_nappaimet_test.moc"
