// SPDX-License-Identifier: GPL-3.0-or-later
// A wrapping label that remembers its heights answers every width as a plain
// wrapping label does, also after its text or its font changed.

#include <QLabel>
#include <QTest>

#include "ui/qt/rivittyva.h"

using ulvera::qt::Rivittyva;

namespace {

const QString lyhyt = QStringLiteral("Raahaa gladiaattori paikalleen.");
const QString pitka = QStringLiteral(
    "Valitse kuusi gladiaattoria penkiltä ja vie heidät paikoilleen: etummaiset ottavat vastaan "
    "ensimmäiset iskut, takimmaiset ampuvat ja loitsivat.");

int verrokki(const QString& teksti, const QFont& fontti, int leveys) {
  QLabel label;
  label.setWordWrap(true);
  label.setFont(fontti);
  label.setText(teksti);
  return label.heightForWidth(leveys);
}

}  // namespace

class RivittyvaTesti : public QObject {
  Q_OBJECT

 private slots:
  void korkeusKuinTavallisella() {
    Rivittyva label(nullptr);
    QFont iso = label.font();
    iso.setPointSizeF(iso.pointSizeF() * 2);
    struct Vaihe {
      const QString* teksti;
      bool isoFontti;
    };
    // The same text twice (the remembered heights), then a new text, then a new font.
    for (const Vaihe& vaihe : {Vaihe{&pitka, false}, Vaihe{&pitka, false}, Vaihe{&lyhyt, false}, Vaihe{&lyhyt, true}}) {
      label.setText(*vaihe.teksti);
      if (vaihe.isoFontti) label.setFont(iso);
      for (const int leveys : {80, 200, 640}) {
        QCOMPARE(label.heightForWidth(leveys), verrokki(*vaihe.teksti, label.font(), leveys));
      }
    }
  }
};

QTEST_MAIN(RivittyvaTesti)
#include "rivittyva_test.moc"
