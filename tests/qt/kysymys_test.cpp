// SPDX-License-Identifier: GPL-3.0-or-later
// The real question box answers Enter with the question's own default and shows a
// warning with the exclamation icon.

#include <QMessageBox>
#include <QTest>

#include "modaalit.h"
#include "ui/qt/qtesitys.h"

using namespace ulvera::qt::testi;

// Each test builds its own QtEsitys with an empty callback and queues the single answer its box
// receives.
class KysymysTesti : public QObject {
  Q_OBJECT

 private slots:
  // The default is carried as an int column and cast back to Oletusvastaus: Kylla must give true
  // and Ei false.
  void enterAntaaKysymyksenOletuksen_data() {
    QTest::addColumn<int>("oletus");
    QTest::addColumn<bool>("vastaus");
    QTest::addRow("Kyllä") << static_cast<int>(ulvera::Oletusvastaus::Kylla) << true;
    QTest::addRow("Ei") << static_cast<int>(ulvera::Oletusvastaus::Ei) << false;
  }

  // Only Return is pressed on the box, so the returned answer shows which button Enter activates.
  void enterAntaaKysymyksenOletuksen() {
    QFETCH(int, oletus);
    QFETCH(bool, vastaus);
    ulvera::qt::QtEsitys esitys([] {});
    vastaaModaaleihin({[](QWidget* m) { QTest::keyClick(m, Qt::Key_Return); }});
    QCOMPARE(esitys.kysy("Myydäänkö?", {}, static_cast<ulvera::Oletusvastaus>(oletus)), vastaus);
  }

  // The handler records the box's icon, then accepts it; Viestikuvake::Huomio must show as
  // QMessageBox::Warning.
  void varoituksellaOnHuutomerkki() {
    ulvera::qt::QtEsitys esitys([] {});
    QMessageBox::Icon nahty = QMessageBox::NoIcon;
    vastaaModaaleihin({[&nahty](QWidget* m) {
      auto* laatikko = qobject_cast<QMessageBox*>(m);
      QVERIFY(laatikko != nullptr);
      nahty = laatikko->icon();
      laatikko->accept();
    }});
    esitys.naytaViesti("Rahat eivät riittäneet!", {}, ulvera::Viestikuvake::Huomio);
    QCOMPARE(nahty, QMessageBox::Warning);
  }
};

QTEST_MAIN(KysymysTesti)
#include "kysymys_test.moc"
