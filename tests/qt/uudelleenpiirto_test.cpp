// SPDX-License-Identifier: GPL-3.0-or-later
// A redraw of a screen that did not change changes nothing in the window: no caption
// flips (a caption marked with its Alt-letter stays marked) and nothing is laid out
// anew. Every change of a caption or of what is shown lays out the whole main
// window, which costs the player milliseconds on every command.

#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <iterator>
#include <memory>

#include "battle/vuorot.h"
#include "calendar/kaupunki.h"
#include "kaupunkikehys.h"
#include "peli/otsikkorivi.h"
#include "peli/sallitut.h"
#include "taistelukehys.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"

using ulvera::Peli;
using ulvera::qt::Sovellus;
using namespace ulvera::qt::testi;

namespace {

// Counts the layout requests the application delivers while it lives.
class Asettelulaskuri : public QObject {
 public:
  Asettelulaskuri() { QCoreApplication::instance()->installEventFilter(this); }
  int maara() const { return maara_; }

 protected:
  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override {
    if (tapahtuma->type() == QEvent::LayoutRequest) ++maara_;
    return QObject::eventFilter(kohde, tapahtuma);
  }

 private:
  int maara_ = 0;
};

// Lays out what is waiting: a layout request delivered can post the next one up.
void asetteleOdottavat() {
  for (int kierros = 0; kierros < 10; ++kierros) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QStringList kuvatekstit(const QWidget* ikkuna) {
  QStringList tekstit;
  for (const QPushButton* nappi : ikkuna->findChildren<QPushButton*>()) tekstit << nappi->text();
  return tekstit;
}

void kaupunki(Peli& peli) {
  rakennaLiiga(peli, 2, 1);
  ulvera::naytaKaupunki(peli);
  ulvera::naytaOtsikossa(peli, 1);
}

// The battle past its first OK, a human gladiator's command awaited.
void komennot(Peli& peli) {
  rakennaTaistelu(peli);
  for (int i = 0; i < 40 && !ulvera::sallittu(peli, ulvera::Syote::Taistelukomento); ++i)
    ulvera::taisteluOk(peli);
}

struct Ruutu {
  const char* nimi;
  void (*rakenna)(Peli&);
};
constexpr Ruutu ruudut[] = {
    {"kaupunki", kaupunki},
    {"taistelu, OK odottaa", rakennaTaistelu},
    {"taistelu, komennot", komennot},
};

}  // namespace

class Uudelleenpiirto : public QObject {
  Q_OBJECT

 private slots:
  void muuttumatonRuutuEiMuutaIkkunaa_data() {
    QTest::addColumn<int>("ruutu");
    for (int i = 0; i < static_cast<int>(std::size(ruudut)); ++i) QTest::newRow(ruudut[i].nimi) << i;
  }

  void muuttumatonRuutuEiMuutaIkkunaa() {
    QFETCH(int, ruutu);
    Sovellus sovellus(3);
    sovellus.kaynnista();
    const auto kuittaaja = kuittaaViestit();
    sovellus.suorita(ruudut[ruutu].rakenna);
    asetteleOdottavat();
    const QStringList ennen = kuvatekstit(sovellus.paaIkkuna());

    const Asettelulaskuri laskuri;
    sovellus.paivita();
    asetteleOdottavat();
    QCOMPARE(laskuri.maara(), 0);
    QCOMPARE(kuvatekstit(sovellus.paaIkkuna()), ennen);
  }
};

QTEST_MAIN(Uudelleenpiirto)
#include "uudelleenpiirto_test.moc"
