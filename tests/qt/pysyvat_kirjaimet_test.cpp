// SPDX-License-Identifier: GPL-3.0-or-later
// Each command keeps one Alt-letter: the city, list, school and formation panels are
// drawn from the rules in the states a game goes through (one player and several,
// a league month, a cup month in and out of the cup, the winter break, the opponent
// on the sheet; every shop category, the inn on and off turn, the mage, the other
// teams; the school with different gladiators; the formation in league and cup),
// and every button keeps the letter it had the first time it was seen.

#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <set>
#include <span>

#include "calendar/muodostelma.h"
#include "calendar/kaupunki.h"
#include "calendar/muut_joukkueet.h"
#include "calendar/ottelupaiva.h"
#include "sivut/lomake.h"
#include "economy/huutokauppa.h"
#include "economy/kauppa_lista.h"
#include "economy/koulu.h"
#include "kaupunkikehys.h"
#include "economy/maagi.h"
#include "kulku/luetteloiden_rakennus.h"
#include "races/rodut.h"
#include "ui/qt/muistikirjaimet.h"
#include "ui/qt/muodostelmanakyma.h"
#include "ui/qt/paneelit.h"
#include "ui/skriptattu_esitys.h"

using ulvera::Peli;
using ulvera::qt::testi::rakennaLiiga;

namespace {

using Tila = std::function<void(Peli&)>;

QChar kirjain(const QString& teksti) {
  const qsizetype i = QString(teksti).replace(QStringLiteral("&&"), QStringLiteral("__")).indexOf(QLatin1Char('&'));
  return i >= 0 && i + 1 < teksti.size() ? teksti[i + 1].toLower() : QChar();
}

// The letters of one panel's buttons as first seen, checked in every later state.
class Kirjaimisto {
 public:
  Kirjaimisto(QWidget* paneeli, QString etuliite) : paneeli_(paneeli), etuliite_(std::move(etuliite)) {}

  // The shown buttons: each has a letter, none twice, none of the menu bar's, each the
  // one its button had before; the caption is the model's with only the mark added.
  void tarkista(const QString& tila) {
    std::set<QChar> nahdyt;
    int naytetyt = 0;
    for (QPushButton* n : paneeli_->findChildren<QPushButton*>()) {
      if (!n->objectName().startsWith(etuliite_) || n->isHidden()) continue;
      ++naytetyt;
      const QString kuvaus = tila + QStringLiteral(": ") + n->objectName() + QStringLiteral(" '") + n->text() + '\'';
      const QChar k = kirjain(n->text());
      QVERIFY2(!k.isNull(), qPrintable(kuvaus));
      QVERIFY2(!ulvera::qt::valikkopalkinKirjaimet().contains(k), qPrintable(kuvaus));
      QVERIFY2(nahdyt.insert(k).second, qPrintable(kuvaus));
      const auto [aiempi, uusi] = kirjaimet_.emplace(n->objectName(), k);
      QVERIFY2(uusi || aiempi->second == k,
               qPrintable(kuvaus + QStringLiteral(" was Alt+") + QString(aiempi->second)));
    }
    QVERIFY2(naytetyt > 0, qPrintable(tila));
  }

  std::size_t nappeja() const { return kirjaimet_.size(); }

 private:
  QWidget* paneeli_;
  QString etuliite_;
  std::map<QString, QChar> kirjaimet_;
};

struct Tapaus {
  const char* kuvaus;
  int pelaajia;
  int16_t kuukausi;
  Tila tila;
};

}  // namespace

class PysyvatKirjaimet : public QObject {
  Q_OBJECT

  // Each case from a fresh league: its state, then the panel drawn and checked.
  template <typename Paneeli, typename Piirra>
  void kayLapi(Paneeli& paneeli, const QString& etuliite, std::span<const Tapaus> tapaukset, Piirra piirra,
               std::size_t nappeja) {
    Kirjaimisto kirjaimisto(&paneeli, etuliite);
    for (const Tapaus& t : tapaukset) {
      ulvera::SkriptattuEsitys esitys;
      Peli peli(luettelot_, esitys, 11);
      rakennaLiiga(peli, t.pelaajia, t.kuukausi);
      t.tila(peli);
      piirra(paneeli, peli.naytto);
      kirjaimisto.tarkista(QString::fromUtf8(t.kuvaus));
      if (QTest::currentTestFailed()) return;
    }
    // Every button met in some state.
    QCOMPARE(kirjaimisto.nappeja(), nappeja);
  }

 private slots:
  void kaupunki() {
    const Tapaus tapaukset[] = {
        {"one player, league, auction on", 1, 1, [](Peli& p) { ulvera::naytaKaupunki(p); }},
        {"several players, league", 3, 1,
         [](Peli& p) {
           p.maailma.varvays = 1;
           ulvera::naytaKaupunki(p);
         }},
        {"opponent on the sheet", 2, 2,
         [](Peli& p) {
           ulvera::naytaKaupunki(p);
           ulvera::cityNappi(p, ulvera::kaupunginnappi::vastustaja);
         }},
        {"cup, in the cup", 1, 3, [](Peli& p) { ulvera::naytaKaupunki(p); }},
        {"cup, out of the cup", 2, 5, [](Peli& p) { ulvera::naytaKaupunki(p); }},
        {"winter break", 4, 11, [](Peli& p) { ulvera::naytaKaupunki(p); }},
    };
    ulvera::qt::KaupunkiNakyma kaupunki(nullptr);
    kayLapi(kaupunki, QStringLiteral("cityb_"), tapaukset,
            [](ulvera::qt::KaupunkiNakyma& n, const ulvera::Naytto& malli) { n.nayta(malli); }, 10);
  }

  void lista() {
    std::vector<Tapaus> tapaukset;
    for (int16_t k = 1; k <= 8; ++k) {
      tapaukset.push_back({"shop category", 1, 1, [k](Peli& p) {
                             ulvera::avaaKauppa(p);
                             ulvera::naytaKauppa(p, k);
                           }});
    }
    tapaukset.push_back({"inn, own turn", 1, 1, [](Peli& p) {
                           p.maailma.varvays = 1;
                           p.maailma.tarjouskierros = 2;
                           p.maailma.tarjousvuoro = 1;
                           ulvera::naytaHuutokauppa(p);
                         }});
    tapaukset.push_back({"inn, another's turn", 2, 1, [](Peli& p) {
                           p.maailma.varvays = 1;
                           p.maailma.tarjousvuoro = 2;
                           ulvera::naytaHuutokauppa(p);
                         }});
    tapaukset.push_back({"inn, auction over", 1, 1, [](Peli& p) { ulvera::naytaHuutokauppa(p); }});
    tapaukset.push_back({"mage", 1, 1, [](Peli& p) { ulvera::avaaMaagi(p); }});
    tapaukset.push_back({"other teams", 1, 1, [](Peli& p) { ulvera::avaaMuutJoukkueet(p); }});
    ulvera::qt::ListaNakyma lista(nullptr);
    kayLapi(lista, QStringLiteral("kauppab_"), tapaukset,
            [](ulvera::qt::ListaNakyma& n, const ulvera::Naytto& malli) { n.nayta(malli); }, 11);
  }

  void koulu() {
    // Gladiators with different attributes left to train, one at every race maximum.
    const Tapaus tapaukset[] = {
        {"first gladiator", 1, 1, [](Peli& p) { ulvera::avaaKoulu(p); }},
        {"another gladiator", 1, 1,
         [](Peli& p) {
           ulvera::avaaKoulu(p);
           ulvera::hkuvaa(p, 3);
         }},
        {"strength and speed at the maximum", 1, 1,
         [](Peli& p) {
           auto& g = p.maailma.joukkueet[1].gladiaattorit[2];
           for (int o : {1, 2}) ulvera::ominaisuudenArvo(g, o) = ulvera::rodunMaksimi(p.luettelot, g.rotu, o);
           ulvera::avaaKoulu(p);
           ulvera::hkuvaa(p, 2);
         }},
        {"nothing left to train", 1, 1,
         [](Peli& p) {
           auto& g = p.maailma.joukkueet[1].gladiaattorit[1];
           for (int o = 1; o <= 4; ++o) ulvera::ominaisuudenArvo(g, o) = ulvera::rodunMaksimi(p.luettelot, g.rotu, o);
           ulvera::avaaKoulu(p);
         }},
    };
    ulvera::qt::KouluNakyma koulu(nullptr);
    kayLapi(koulu, QStringLiteral("advbutton_"), tapaukset,
            [](ulvera::qt::KouluNakyma& n, const ulvera::Naytto& malli) { n.nayta(malli); }, 5);
  }

  void muodostelma() {
    const auto avaa = [](Peli& p) {
      ulvera::lukitseOttelujenAjaksi(p);
      ulvera::avaaMuodostelma(p, 1);
    };
    const Tapaus tapaukset[] = {
        {"league", 1, 1, avaa},
        {"cup", 2, 3, avaa},
        {"the opponent on the sheet", 1, 2,
         [avaa](Peli& p) {
           avaa(p);
           ulvera::fosaNappi(p, 1);
         }},
    };
    ulvera::qt::Kuvavarasto kuvat;
    ulvera::qt::MuodostelmaNakyma fosa(kuvat, nullptr);
    kayLapi(fosa, QString(), tapaukset,
            [](ulvera::qt::MuodostelmaNakyma& n, const ulvera::Naytto& malli) { n.nayta(malli.muodostelma); }, 5);
  }

 private:
  ulvera::Luettelot luettelot_ = ulvera::rakennaLuettelot();
};

QTEST_MAIN(PysyvatKirjaimet)
#include "pysyvat_kirjaimet_test.moc"
