// SPDX-License-Identifier: GPL-3.0-or-later
// The hot seat's handover: whoever takes the turn sees his team's name over the
// panels, and a message that belongs to a team shows under that team's header.

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "calendar/kaupunki.h"
#include "peli/otsikkorivi.h"
#include "calendar/ottelupaiva.h"
#include "calendar/pelaajat.h"
#include "kaupunkikehys.h"
#include "modaalit.h"
#include "ui/joukkuevarit.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"
#include "ui/qt/vuoronvaihto.h"

using ulvera::qt::Sovellus;
using namespace ulvera::qt::testi;

class Vuoronvaihtotesti : public QObject {
  Q_OBJECT

 private slots:
  void init() { sovellus_ = std::make_unique<Sovellus>(5); }
  void cleanup() { sovellus_.reset(); }

  void kaksiPelaajaa_vuoronSaajaNakyyPaneelinYlla() {
    aloitaKahdenPelaajanKaupunki();
    auto* paa = sovellus_->paaIkkuna();
    auto* vaihto = paa->findChild<QLabel*>(QStringLiteral("vuoronvaihto"));
    QVERIFY(vaihto != nullptr);
    QVERIFY(vaihto->isVisible());
    QVERIFY(vaihto->text().contains(QStringLiteral("Ensimmäiset")));

    paa->findChild<QAction*>(QStringLiteral("menu_pelaaja_1"))->trigger();
    QVERIFY(vaihto->isVisible());
    QVERIFY(vaihto->text().contains(QStringLiteral("Toiset")));
    const QColor toisen{ulvera::pelaajien_varit[1].r, ulvera::pelaajien_varit[1].g, ulvera::pelaajien_varit[1].b};
    QCOMPARE(paa->findChild<QFrame*>(QStringLiteral("joukkueen_vari"))->palette().color(QPalette::Window), toisen);
  }

  void samaJoukkue_eiUuttaIlmoitusta() {
    aloitaKahdenPelaajanKaupunki();
    auto* vaihto = sovellus_->paaIkkuna()->findChild<QLabel*>(QStringLiteral("vuoronvaihto"));
    vaihto->hide();
    sovellus_->suorita([](ulvera::Peli& p) { ulvera::naytaKaupunki(p); });
    QVERIFY(!vaihto->isVisible());
  }

  void lipputulotNakyvatOmanJoukkueenOtsikonAlla() {
    aloitaKahdenPelaajanKaupunki();
    auto* paa = sovellus_->paaIkkuna();
    // Team 1 ends its turn into the matches: formations one after another, then the battles.
    QString otsikko;
    QString viesti;
    QString ylarivi;
    vastaaModaaleihin({[](QWidget* m) { klikkaa(m, QStringLiteral("Command1_4")); }});
    sovellus_->suorita([](ulvera::Peli& p) { ulvera::lopetaVuoro(p); });
    QCOMPARE(sovellus_->peli().vuoro.koodi, ulvera::Ruutu::Muodostelma);
    klikkaa(paa, QStringLiteral("fosa_nappi_3"));
    klikkaa(paa, QStringLiteral("Command1"));
    klikkaa(paa, QStringLiteral("fosa_nappi_3"));
    // Each human side of the first battle reads its ticket income; the first is checked.
    const Vastaus lue = [&](QWidget* m) {
      auto* laatikko = qobject_cast<QMessageBox*>(m);
      QVERIFY(laatikko != nullptr);
      if (viesti.isEmpty()) {
        otsikko = laatikko->windowTitle();
        viesti = laatikko->text();
        ylarivi = paa->findChild<QLabel*>(QStringLiteral("Otsikkorivi_0"))->text().trimmed();
      }
      laatikko->accept();
    };
    vastaaModaaleihin({lue, lue});
    klikkaa(paa, QStringLiteral("Command1"));
    QTRY_VERIFY(!viesti.isEmpty());
    QVERIFY(viesti.contains(QStringLiteral("saa lipputuloja")));
    QVERIFY(viesti.contains(otsikko));
    QCOMPARE(ylarivi, otsikko);
  }

 private:
  // Two human teams in the city of a league month, team 1's turn.
  void aloitaKahdenPelaajanKaupunki() {
    sovellus_->suorita([](ulvera::Peli& p) {
      rakennaLiiga(p, 2, 1);
      p.maailma.joukkueet[1].nimi.aseta("Ensimmäiset");
      p.maailma.joukkueet[2].nimi.aseta("Toiset");
      ulvera::naytaKaupunki(p);
      ulvera::paivitaPelaajavalikko(p);
      ulvera::naytaOtsikossa(p, 1);
    });
  }

  std::unique_ptr<Sovellus> sovellus_;
};

QTEST_MAIN(Vuoronvaihtotesti)
#include "vuoronvaihto_test.moc"
