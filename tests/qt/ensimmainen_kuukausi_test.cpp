// SPDX-License-Identifier: GPL-3.0-or-later
// A whole first month through the windows: a new game from the title window, the
// turn ended while the auction still runs, the automatic formation, the league
// battle fought to its end, and the next month's auction. With ULVERA_KUVAKANSIO
// set it saves the README's pictures on the way (scripts/kuvakaappaukset.sh).

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "ui/qt/nimiikkuna.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"

using ulvera::Ruutu;
using ulvera::qt::Sovellus;

namespace {

// A fixed seed: the same game, and the same pictures, every run.
constexpr uint32_t siemen = 7;
const QString joukkueenNimi = QStringLiteral("Riimun Ritarit");

// Answers every modal dialog the way a player who goes on would: one player, the
// team's name, Yes to every question, OK to every message and page. The texts of
// the message boxes are kept for the checks.
class Vastaaja : public QObject {
 public:
  Vastaaja() {
    connect(&ajastin_, &QTimer::timeout, this, &Vastaaja::vastaa);
    ajastin_.start(10);
  }

  const QStringList& viestit() const { return viestit_; }

 private:
  void vastaa() {
    QWidget* modaali = QApplication::activeModalWidget();
    if (auto* kysely = qobject_cast<QInputDialog*>(modaali)) {
      const bool pelaajamaara = kysely->labelText().startsWith(QStringLiteral("Kuinka monta pelaajaa"));
      kysely->setTextValue(pelaajamaara ? QStringLiteral("1") : joukkueenNimi);
      kysely->accept();
    } else if (auto* laatikko = qobject_cast<QMessageBox*>(modaali)) {
      viestit_ << laatikko->text();
      QAbstractButton* nappi = laatikko->button(QMessageBox::Yes);
      if (nappi == nullptr) nappi = laatikko->button(QMessageBox::Ok);
      if (nappi != nullptr) nappi->click();
      else laatikko->accept();
    } else if (auto* dialogi = qobject_cast<QDialog*>(modaali)) {
      dialogi->accept();
    }
  }

  QTimer ajastin_;
  QStringList viestit_;
};

// Presses a button the player can see; false when there is none.
bool klikkaa(QWidget* ikkuna, const QString& nimi) {
  auto* nappi = ikkuna->findChild<QPushButton*>(nimi);
  if (nappi == nullptr || !nappi->isVisible() || !nappi->isEnabled()) {
    qWarning("no button %s to press", qPrintable(nimi));
    return false;
  }
  nappi->click();
  return true;
}

// Saves the window as the player sees it, when ULVERA_KUVAKANSIO names a folder.
bool tallennaKuva(QWidget* ikkuna, const QString& nimi) {
  const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO");
  return kansio.isEmpty() || ikkuna->grab().save(kansio + QLatin1Char('/') + nimi);
}

int valittuja(const ulvera::Maailma& m, int16_t joukkue) {
  const auto& j = m.joukkueet[joukkue];
  int maara = 0;
  for (int16_t g = 1; g <= j.lkm; ++g) maara += j.gladiaattorit[g].valittu == 1 ? 1 : 0;
  return maara;
}

}  // namespace

class EnsimmainenKuukausi : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The month start autosaves into the player's data folder: keep that out of the home folder.
    QVERIFY(dataKansio_.isValid());
    qputenv("XDG_DATA_HOME", dataKansio_.path().toUtf8());
  }

  void uusiPeliPelataanToiseenKuukauteen() {
    Sovellus sovellus(siemen);
    sovellus.kaynnista();
    Vastaaja vastaaja;
    auto* paa = sovellus.paaIkkuna();
    const auto& m = sovellus.peli().maailma;
    const auto& naytto = sovellus.peli().naytto;

    QVERIFY(klikkaa(sovellus.nimiIkkuna(), QStringLiteral("Command2_0")));
    QVERIFY(paa->isVisible());
    QCOMPARE(m.kuukausi, static_cast<int16_t>(1));
    QCOMPARE(m.vuosi, static_cast<int16_t>(900));
    QCOMPARE(naytto.koodi, Ruutu::Huutokauppa);
    QVERIFY(m.joukkueet[1].lkm > 0);
    QCOMPARE(paa->findChild<QLabel*>(QStringLiteral("Otsikkorivi_0"))->text(), QLatin1Char(' ') + joukkueenNimi);

    // Out of the inn to the city, and the turn ends while the auction runs: the
    // question, then the formation screen.
    QVERIFY(klikkaa(paa, QStringLiteral("kauppab_2")));
    QCOMPARE(naytto.koodi, Ruutu::Kaupunki);
    QVERIFY(tallennaKuva(paa, QStringLiteral("kaupunki.png")));
    QVERIFY(klikkaa(paa, QStringLiteral("cityb_0")));
    QVERIFY(vastaaja.viestit().join(QLatin1Char('\n')).contains(QStringLiteral("VÄRVÄYSVAIHE on vielä kesken")));
    QCOMPARE(m.varvays, static_cast<int16_t>(0));
    QCOMPARE(naytto.koodi, Ruutu::Muodostelma);
    QVERIFY(klikkaa(paa, QStringLiteral("fosa_nappi_3")));
    // Nobody is hurt yet: the whole squad, six at most, takes the field.
    QCOMPARE(valittuja(m, 1), std::min<int>(m.joukkueet[1].lkm, 6));
    QVERIFY(klikkaa(paa, QStringLiteral("Command1")));

    // The league battle: OK while the screen waits for it, otherwise a quick round.
    QVERIFY(ulvera::onTaisteluruutu(naytto.koodi));
    QVERIFY(m.taistelu.taistelupuolet[1] == 1 || m.taistelu.taistelupuolet[2] == 1);
    auto* ok = paa->findChild<QPushButton*>(QStringLiteral("isonappi"));
    for (int askel = 0; askel < 3000 && m.kuukausi == 1; ++askel) {
      // The picture shows the fourth round, or the last step of a shorter battle.
      if (m.kierros <= 4) QVERIFY(tallennaKuva(paa, QStringLiteral("taistelu.png")));
      QVERIFY(klikkaa(paa, ok->isVisible() ? QStringLiteral("isonappi") : QStringLiteral("shoot_2")));
    }

    // The month ended and the next began: the result is booked and February's auction runs.
    QCOMPARE(m.kuukausi, static_cast<int16_t>(2));
    QCOMPARE(m.joukkueet[1].voittoja + m.joukkueet[1].tappioita, 1);
    QCOMPARE(m.joukkueet[1].sarjatulos[1], static_cast<int16_t>(m.joukkueet[1].voittoja == 1 ? 1 : 2));
    QCOMPARE(naytto.koodi, Ruutu::Huutokauppa);
    QVERIFY(paa->isVisible());
  }

 private:
  QTemporaryDir dataKansio_;
};

QTEST_MAIN(EnsimmainenKuukausi)
#include "ensimmainen_kuukausi_test.moc"
