// SPDX-License-Identifier: GPL-3.0-or-later
// The month start's autosave seen from the windows: a new game leaves one in the
// data folder, the next start of the program offers "Jatka" on the title window,
// names the team and month under it and continues that month, and the save dialog
// keeps away from the autosaves.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "kulku/automaattitallennus.h"
#include "modaalit.h"
#include "kulku/komennot.h"
#include "ui/qt/nimiikkuna.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"

using ulvera::Komento;
using ulvera::Peli;
using ulvera::qt::Sovellus;
using namespace ulvera::qt::testi;

namespace {

QPushButton* nappi(QWidget* ikkuna, const QString& nimi) { return ikkuna->findChild<QPushButton*>(nimi); }

QString otsikkorivi(Sovellus& sovellus, int i) {
  return sovellus.paaIkkuna()->findChild<QLabel*>(QStringLiteral("Otsikkorivi_%1").arg(i))->text();
}

// A one-player game from the title window: introduction, player count, team name,
// ready-made squad, the year's hero.
void uusiPeli(Sovellus& sovellus) {
  vastaaModaaleihin({paina(QMessageBox::Ok), kirjoita(QStringLiteral("1")), kirjoita(QStringLiteral("Jäiset Jätit")),
                     paina(QMessageBox::Yes), paina(QMessageBox::Ok)});
  klikkaa(sovellus.nimiIkkuna(), QStringLiteral("Command2_0"));
}

}  // namespace

class Automaattitallennus : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    kansio_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!kansio_.isEmpty());
  }
  void init() { QDir(kansio_).removeRecursively(); }
  void cleanupTestCase() { QDir(kansio_).removeRecursively(); }

  void ilmanAutomaattitallennustaJatkaOnPiilossa() {
    Sovellus sovellus(1);
    sovellus.kaynnista();
    auto* nimi = sovellus.nimiIkkuna();
    QVERIFY(nimi->isVisible());
    QVERIFY(!nappi(nimi, QStringLiteral("Command2_jatka"))->isVisible());
    QVERIFY(!nimi->findChild<QLabel*>(QStringLiteral("Jatkettava"))->isVisible());
    QVERIFY(nappi(nimi, QStringLiteral("Command2_0"))->isDefault());
  }

  void uusiPeliTallentuuJaJatkaAvaaSen() {
    QString paivays;
    {
      Sovellus sovellus(1);
      sovellus.kaynnista();
      uusiPeli(sovellus);
      QVERIFY(sovellus.paaIkkuna()->isVisible());
      QCOMPARE(sovellus.peli().maailma.kuukausi, 1);
      paivays = otsikkorivi(sovellus, 1);
    }
    QCOMPARE(QDir(kansio_).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QString::fromUtf8(ulvera::automaattitallennusten_jarjestys),
                          QString::fromUtf8(ulvera::automaattitallennukset[0]),
                          QStringLiteral("automaattitallennus-1.UL5H")}));

    Sovellus sovellus(2);
    sovellus.kaynnista();
    auto* nimi = sovellus.nimiIkkuna();
    auto* jatka = nappi(nimi, QStringLiteral("Command2_jatka"));
    QVERIFY(jatka->isVisible());
    QCOMPARE(jatka->text(), QStringLiteral("Jatka"));
    QVERIFY(jatka->isDefault());
    QVERIFY(!nappi(nimi, QStringLiteral("Command2_0"))->isDefault());
    QVERIFY(jatka->y() < nappi(nimi, QStringLiteral("Command2_0"))->y());
    // Under "Jatka", whole: whose game and which month it continues.
    auto* jatkettava = nimi->findChild<QLabel*>(QStringLiteral("Jatkettava"));
    QVERIFY(jatkettava->isVisible());
    QCOMPARE(jatkettava->text(), QStringLiteral("Jäiset Jätit, Tammikuu 900 AD"));
    QVERIFY(jatka->geometry().bottom() < jatkettava->geometry().top());
    QVERIFY(jatkettava->geometry().bottom() < nappi(nimi, QStringLiteral("Command2_0"))->geometry().top());
    QVERIFY(jatkettava->width() >= jatkettava->sizeHint().width());
    QVERIFY(jatkettava->height() >= jatkettava->heightForWidth(jatkettava->width()));

    jatka->click();
    QVERIFY(sovellus.paaIkkuna()->isVisible());
    QVERIFY(!nimi->isVisible());
    QCOMPARE(sovellus.peli().maailma.kuukausi, 1);
    QCOMPARE(otsikkorivi(sovellus, 0), QStringLiteral(" Jäiset Jätit"));
    QCOMPARE(otsikkorivi(sovellus, 1), paivays);
  }

  // "Tallenna..." and "Avaa..." from the menu bar through the real file dialogs: the
  // game written, changed, and read back as it was.
  void tallennusJaAvausValikosta() {
    Sovellus sovellus(4);
    sovellus.kaynnista();
    uusiPeli(sovellus);
    auto* paa = sovellus.paaIkkuna();
    const QString polku = QDir(kansio_).filePath(QStringLiteral("oma peli.UL5"));
    // The one file dialog of the session comes back as the command asks, its name empty.
    const auto nimea = [&polku](QFileDialog::AcceptMode tapa) {
      return [&polku, tapa](QWidget* modaali) {
        auto* dialogi = qobject_cast<QFileDialog*>(modaali);
        QVERIFY(dialogi != nullptr);
        QCOMPARE(dialogi->acceptMode(), tapa);
        auto* nimi = dialogi->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QCOMPARE(nimi->text(), QString{});
        nimi->setText(polku);
        static_cast<QDialog*>(dialogi)->accept();
      };
    };

    vastaaModaaleihin({nimea(QFileDialog::AcceptSave)});
    paa->findChild<QAction*>(QStringLiteral("save_as"))->trigger();
    QCOMPARE(sovellus.peli().naytto.teksti, std::string{"Tilanne on talletettu."});
    QVERIFY(QFile::exists(polku));
    const ulvera::Joukkue tallennettu = sovellus.peli().maailma.joukkueet[1];

    sovellus.peli().maailma.joukkueet[1].rahat += 12345;
    vastaaModaaleihin({nimea(QFileDialog::AcceptOpen)});
    paa->findChild<QAction*>(QStringLiteral("load"))->trigger();
    QCOMPARE(sovellus.peli().naytto.teksti, std::string{"Tilanne on avattu."});
    QVERIFY(sovellus.peli().maailma.joukkueet[1] == tallennettu);
    QCOMPARE(otsikkorivi(sovellus, 2).contains(QString::number(tallennettu.rahat)), true);
  }

  // Even after the player opened an autosave by hand, "Tallenna..." starts elsewhere.
  void tallennusdialogiEiAlaAutomaattikansiosta() {
    Sovellus sovellus(1);
    sovellus.kaynnista();
    uusiPeli(sovellus);
    const QString automaatti = QDir(kansio_).filePath(QString::fromUtf8(ulvera::automaattitallennukset[0]));
    QVERIFY(QFile::exists(automaatti));

    vastaaModaaleihin({[&automaatti](QWidget* modaali) {
      auto* dialogi = qobject_cast<QFileDialog*>(modaali);
      QVERIFY(dialogi != nullptr);
      // The name typed in, as the player would; selectFile waits for the folder to be read.
      auto* nimi = dialogi->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(nimi != nullptr);
      nimi->setText(automaatti);
      static_cast<QDialog*>(dialogi)->accept();  // QFileDialog's own accept() is protected
    }});
    sovellus.suorita([](Peli& peli) { ulvera::valikkokomento(peli, Komento::Avaa); });
    QCOMPARE(sovellus.peli().naytto.teksti, std::string{"Tilanne on avattu."});

    QString alku;
    vastaaModaaleihin({[&alku](QWidget* modaali) {
      auto* dialogi = qobject_cast<QFileDialog*>(modaali);
      QVERIFY(dialogi != nullptr);
      alku = dialogi->directory().absolutePath();
      dialogi->reject();
    }});
    sovellus.suorita([](Peli& peli) { ulvera::valikkokomento(peli, Komento::Tallenna); });
    QVERIFY(!alku.isEmpty());
    QVERIFY2(QDir(alku) != QDir(kansio_), qPrintable(alku));
    QCOMPARE(sovellus.peli().naytto.teksti, std::string{"Tilannetta ei talletettu."});
  }

 private:
  QString kansio_;
};

QTEST_MAIN(Automaattitallennus)
#include "automaattitallennus_test.moc"
