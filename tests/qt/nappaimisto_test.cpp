// SPDX-License-Identifier: GPL-3.0-or-later
// The game played from the keyboard alone: the dialogs answered with keys, a bid
// made in the auction list, the Alt-letters of menus and panels, the focus after
// each command, and a spell's target chosen on the arena with the arrows.

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "battle/areena.h"
#include "taistelukehys.h"
#include "battle/vuorot.h"
#include "calendar/cup.h"
#include "calendar/muut_joukkueet.h"
#include "core/teksti.h"
#include "core/vakiot.h"
#include "economy/huutokauppa_saannot.h"
#include "races/uusi_gladiaattori.h"
#include "ui/qt/nimiikkuna.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/paneelit.h"
#include "ui/qt/sovellus.h"
#include "ui/qt/taistelunakyma.h"

using ulvera::Peli;
using ulvera::Ruutu;
using ulvera::qt::Sovellus;

namespace {

using ulvera::qt::testi::rakennaLoitsutaistelu;
using ulvera::qt::testi::rakennaTaistelu;

const QString joukkueenNimi = QStringLiteral("Nappain Ninjat");

// Answers every modal dialog with keys typed into its focused control, as a player
// at the keyboard would. `vastaa` sees each new dialog once. A dialog the keys left
// open is closed after a second and counted, so no test can hang on one.
class Nappailija : public QObject {
 public:
  using Vastaus = std::function<void(QWidget* modaali, QWidget* kohde)>;

  explicit Nappailija(Vastaus vastaa) : vastaa_(std::move(vastaa)) {
    connect(&ajastin_, &QTimer::timeout, this, &Nappailija::katso);
    ajastin_.start(10);
  }

  int jumissa() const { return jumissa_; }

 private:
  void katso() {
    QWidget* modaali = QApplication::activeModalWidget();
    if (modaali == nullptr) return;
    if (modaali != viimeisin_.data()) {
      viimeisin_ = modaali;
      odotettu_ = 0;
      vastaa_(modaali, modaali->focusWidget() != nullptr ? modaali->focusWidget() : modaali);
    } else if (++odotettu_ > 100) {
      ++jumissa_;
      if (auto* dialogi = qobject_cast<QDialog*>(modaali)) dialogi->done(QDialog::Rejected);
    }
  }

  Vastaus vastaa_;
  QTimer ajastin_;
  QPointer<QWidget> viimeisin_;
  int odotettu_ = 0;
  int jumissa_ = 0;
};

// The new game's questions as one player: Enter takes the offered count of players,
// the name is typed, and the ready-made squad is taken with Enter or refused with Esc.
// Every message is closed with Enter.
bool uudenPelinVastaus(QWidget* modaali, QWidget* kohde, bool valmisJoukkue) {
  if (auto* kysely = qobject_cast<QInputDialog*>(modaali)) {
    if (kysely->labelText().contains(QStringLiteral("joukkueen nimi"))) QTest::keyClicks(kohde, joukkueenNimi);
    QTest::keyClick(kohde, Qt::Key_Return);
    return true;
  }
  auto* laatikko = qobject_cast<QMessageBox*>(modaali);
  if (laatikko == nullptr) return false;
  const bool valmis = laatikko->text().contains(QStringLiteral("valmis joukkue"));
  QTest::keyClick(kohde, valmis && !valmisJoukkue ? Qt::Key_Escape : Qt::Key_Return);
  return true;
}

// With ULVERA_KUVAKANSIO set the window is saved as a picture to look at.
void kuva(QWidget* ikkuna, const QString& nimi) {
  if (const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO"); !kansio.isEmpty()) {
    ikkuna->grab().save(kansio + QLatin1Char('/') + nimi);
  }
}

void aktivoi(QWidget* ikkuna) {
  QApplication::setActiveWindow(ikkuna);
  QVERIFY(QTest::qWaitForWindowActive(ikkuna));
}

// A key as the player types it: to the control that has the focus in the window.
void nappaile(QWidget* ikkuna, Qt::Key nappain, Qt::KeyboardModifiers muuntimet = Qt::NoModifier) {
  QWidget* kohde = ikkuna->focusWidget() != nullptr ? ikkuna->focusWidget() : ikkuna;
  QTest::keyClick(kohde, nappain, muuntimet);
}

QPushButton* nappi(QWidget* ikkuna, const QString& nimi) {
  auto* n = ikkuna->findChild<QPushButton*>(nimi);
  if (n == nullptr) qFatal("%s puuttuu", qPrintable(nimi));
  return n;
}

// Alt and the button's underlined letter; the button clicks a moment later.
void painaKirjaimella(QWidget* ikkuna, QPushButton* painettava) {
  const QKeySequence yhdistelma = QKeySequence::mnemonic(painettava->text());
  QVERIFY2(!yhdistelma.isEmpty(), qPrintable(painettava->objectName()));
  QTest::keySequence(ikkuna->focusWidget() != nullptr ? ikkuna->focusWidget() : ikkuna, yhdistelma);
}

QChar kirjain(const QString& teksti) {
  const qsizetype i = QString(teksti).replace(QStringLiteral("&&"), QStringLiteral("__")).indexOf(QLatin1Char('&'));
  return i >= 0 && i + 1 < teksti.size() ? teksti[i + 1].toLower() : QChar();
}

// The letters Alt opens the menus with.
QString valikkokirjaimet(QMainWindow* ikkuna) {
  QString kirjaimet;
  for (QAction* valikko : ikkuna->menuBar()->actions()) kirjaimet += kirjain(valikko->text());
  return kirjaimet;
}

// The shown buttons of a panel: each has a letter, none twice, none of the menu bar's.
void tarkistaKirjaimet(QWidget* paneeli, const QString& etuliite, const QString& valikkokirjaimet) {
  std::set<QChar> nahdyt;
  for (QPushButton* n : paneeli->findChildren<QPushButton*>()) {
    if (!n->objectName().startsWith(etuliite) || n->isHidden()) continue;
    const QChar k = kirjain(n->text());
    QVERIFY2(!k.isNull(), qPrintable(n->text()));
    QVERIFY2(!valikkokirjaimet.contains(k), qPrintable(n->text()));
    QVERIFY2(nahdyt.insert(k).second, qPrintable(n->text()));
  }
  QVERIFY(!nahdyt.empty());
}

// Two teams of three on the arena: team 1 human, team 2 the computer's.

}  // namespace

class Nappaimisto : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The month start autosaves into the player's data folder: keep that out of the home folder.
    QVERIFY(dataKansio_.isValid());
    qputenv("XDG_DATA_HOME", dataKansio_.path().toUtf8());
  }

  // From the title window to a bid in the auction and on to the city, every step a key.
  void tarjousTehdaanNappaimistolla() {
    Sovellus sovellus(3);
    sovellus.kaynnista();
    auto& m = sovellus.peli().maailma;
    const auto& naytto = sovellus.peli().naytto;
    int32_t tarjottu = 0;
    QString esitaytetty;
    QString valittuna;
    Nappailija nappailija([&](QWidget* modaali, QWidget* kohde) {
      auto* kysely = qobject_cast<QInputDialog*>(modaali);
      if (kysely == nullptr || !kysely->labelText().contains(QStringLiteral("Paljonko tarjoat"))) {
        QVERIFY(uudenPelinVastaus(modaali, kohde, false));
        return;
      }
      // The least bid stands in the box, selected, so typing replaces it.
      auto* rivi = qobject_cast<QLineEdit*>(kohde);
      QVERIFY(rivi != nullptr);
      esitaytetty = rivi->text();
      valittuna = rivi->selectedText();
      tarjottu = esitaytetty.toInt() + 7;
      QTest::keyClicks(rivi, QString::number(tarjottu));
      QTest::keyClick(rivi, Qt::Key_Return);
    });

    auto* nimi = sovellus.nimiIkkuna();
    aktivoi(nimi);
    nappaile(nimi, Qt::Key_Return);
    auto* paa = sovellus.paaIkkuna();
    QVERIFY(paa->isVisible());
    // Esc refused the ready-made squad.
    QCOMPARE(m.joukkueet[1].lkm, static_cast<int16_t>(0));
    QCOMPARE(naytto.koodi, Ruutu::Huutokauppa);
    QVERIFY(naytto.lista.kauppab[0].kaytossa);  // the player's turn to bid
    aktivoi(paa);
    auto* lista = paa->findChild<QListWidget*>(QStringLiteral("kauppalista"));
    QCOMPARE(QApplication::focusWidget(), lista);

    // Down moves to the second recruit like a click: the sheet follows.
    nappaile(paa, Qt::Key_Down);
    QCOMPARE(naytto.lista.valittu_rivi, 1);
    const ulvera::Gladiaattori& varvattava = m.varvattavat[2];
    QCOMPARE(paa->findChild<QLabel*>(QStringLiteral("cotsikot_0"))->text(),
             QString::fromStdString(varvattava.nimi.trimmattu()));

    // Enter bids like a double click; the amount is typed and Enter confirms it.
    const int32_t vahin = ulvera::vahimmaistarjous(varvattava);
    const int32_t rahaa = m.joukkueet[1].rahat;
    nappaile(paa, Qt::Key_Return);
    QCOMPARE(esitaytetty, QString::fromStdString(ulvera::luku(vahin)));
    QCOMPARE(valittuna, esitaytetty);
    QCOMPARE(ulvera::tarjoaja(varvattava), static_cast<int16_t>(1));
    QCOMPARE(static_cast<int32_t>(ulvera::tarjous(varvattava)), tarjottu);
    QCOMPARE(m.joukkueet[1].rahat, rahaa - tarjottu);
    QVERIFY(naytto.lista.kauppalista[1].find(ulvera::luku(tarjottu)) != std::string::npos);
    // The turn came back round: the list keeps the focus and shows the rules' row.
    QCOMPARE(paa->focusWidget(), lista);
    QCOMPARE(lista->currentRow(), naytto.lista.valittu_rivi);

    // The other rounds are passed with Alt and the pass button's letter. The end is
    // seen at the inn, its bid buttons shut and the keys on the list; "Pois" leads
    // to the city.
    tarkistaKirjaimet(paa->lista(), QStringLiteral("kauppab_"), valikkokirjaimet(paa));
    for (int vuoro = 0; vuoro < 5 && m.varvays == 1; ++vuoro) {
      aktivoi(paa);
      const int16_t kierros = m.tarjouskierros;
      painaKirjaimella(paa, nappi(paa, QStringLiteral("kauppab_1")));
      QTRY_VERIFY(m.tarjouskierros != kierros || m.varvays == 0);
    }
    QCOMPARE(m.varvays, static_cast<int16_t>(0));
    QCOMPARE(naytto.koodi, Ruutu::Huutokauppa);
    QVERIFY(!nappi(paa, QStringLiteral("kauppab_1"))->isEnabled());
    QCOMPARE(paa->focusWidget(), lista);
    aktivoi(paa);
    painaKirjaimella(paa, nappi(paa, QStringLiteral("kauppab_2")));
    QTRY_COMPARE(naytto.koodi, Ruutu::Kaupunki);
    QCOMPARE(paa->focusWidget(), nappi(paa, QStringLiteral("cityb_0")));
    QCOMPARE(nappailija.jumissa(), 0);
  }

  // The lists of the shop, the mage and the other teams: opened with Alt-letters from
  // the city, the list takes the focus without choosing a row for the player, Down
  // chooses like a click and Enter is the screen's double click.
  void listatNappaimistolla() {
    Sovellus sovellus(4);
    sovellus.kaynnista();
    auto& m = sovellus.peli().maailma;
    const auto& naytto = sovellus.peli().naytto;
    QStringList kysymykset;
    Nappailija nappailija([&](QWidget* modaali, QWidget* kohde) {
      auto* laatikko = qobject_cast<QMessageBox*>(modaali);
      if (laatikko != nullptr && laatikko->button(QMessageBox::No) != nullptr &&
          !laatikko->text().contains(QStringLiteral("valmis joukkue"))) {
        kysymykset << laatikko->text();
        QTest::keyClick(kohde, Qt::Key_Escape);  // no purchase
        return;
      }
      QVERIFY(uudenPelinVastaus(modaali, kohde, true));
    });
    nappi(sovellus.nimiIkkuna(), QStringLiteral("Command2_0"))->click();
    auto* paa = sovellus.paaIkkuna();
    QVERIFY(m.joukkueet[1].lkm > 0);  // Enter took the ready-made squad
    aktivoi(paa);
    painaKirjaimella(paa, nappi(paa, QStringLiteral("kauppab_2")));  // out of the auction
    QTRY_COMPARE(naytto.koodi, Ruutu::Kaupunki);
    QCOMPARE(paa->focusWidget(), nappi(paa, QStringLiteral("cityb_0")));
    const QString valikoille = valikkokirjaimet(paa);
    QCOMPARE(valikoille, QStringLiteral("tvpgia"));
    tarkistaKirjaimet(paa->kaupunki(), QStringLiteral("cityb_"), valikoille);
    for (std::size_t i = 0; i < naytto.kaupunki.cityb.size(); ++i) {
      // The model keeps the rules' caption; only the button carries the mark.
      const QString teksti = QString::fromStdString(naytto.kaupunki.cityb[i].teksti);
      QVERIFY(!teksti.contains(QLatin1Char('&')));
      if (naytto.kaupunki.cityb[i].nakyva) {
        QCOMPARE(nappi(paa, QStringLiteral("cityb_%1").arg(i))->text().remove(QLatin1Char('&')), teksti);
      }
    }
    auto* lista = paa->findChild<QListWidget*>(QStringLiteral("kauppalista"));

    struct Lista {
      const char* nappi;
      Ruutu koodi;
      int valittuAluksi;
    };
    const Lista listat[] = {{"cityb_1", Ruutu::Kauppa, -1},
                            {"cityb_4", Ruutu::Maagi, -1},
                            {"cityb_10", Ruutu::MuutJoukkueet, 0}};
    for (const Lista& l : listat) {
      aktivoi(paa);
      painaKirjaimella(paa, nappi(paa, QString::fromLatin1(l.nappi)));
      QTRY_COMPARE(naytto.koodi, l.koodi);
      QCOMPARE(paa->focusWidget(), lista);
      kuva(paa, QStringLiteral("lista_%1.png").arg(static_cast<int>(l.koodi)));
      QCOMPARE(naytto.lista.valittu_rivi, l.valittuAluksi);
      tarkistaKirjaimet(paa->lista(), QStringLiteral("kauppab_"), valikoille);
      nappaile(paa, Qt::Key_Down);
      QCOMPARE(naytto.lista.valittu_rivi, l.valittuAluksi + 1);
      QCOMPARE(lista->currentRow(), l.valittuAluksi + 1);
      const std::string kommentti = naytto.teksti;
      const int kysyttyja = static_cast<int>(kysymykset.size());
      nappaile(paa, Qt::Key_Return);
      switch (l.koodi) {
        case Ruutu::Kauppa:  // the buy question, answered no
          QCOMPARE(static_cast<int>(kysymykset.size()), kysyttyja + 1);
          break;
        case Ruutu::Maagi:  // the spell's description stays on the commentary line
          QCOMPARE(naytto.teksti, kommentti);
          QVERIFY(naytto.teksti.find("Valitse") == std::string::npos);
          break;
        default:  // the other teams' list has no double click
          QCOMPARE(naytto.katseltava, ulvera::muunJoukkueenIndeksi(m.nykyjoukkue, 1));
          break;
      }
      QCOMPARE(paa->focusWidget(), lista);
      QCOMPARE(naytto.koodi, l.koodi);
      aktivoi(paa);
      painaKirjaimella(paa, nappi(paa, QStringLiteral("kauppab_2")));  // back to the city
      QTRY_COMPARE(naytto.koodi, Ruutu::Kaupunki);
      QCOMPARE(paa->focusWidget(), nappi(paa, QStringLiteral("cityb_0")));
    }
    QCOMPARE(nappailija.jumissa(), 0);
  }

  // Every menu opens with its Alt-letter, and in a menu every entry has a letter of
  // its own, as far as the captions have letters: the statistics menu has 23 entries
  // and 21 letters, so two of them share.
  void valikoillaOnKirjaimet() {
    Sovellus sovellus(1);
    sovellus.kaynnista();
    std::set<QChar> otsikot;
    for (QAction* valikko : sovellus.paaIkkuna()->menuBar()->actions()) {
      const QChar otsikko = kirjain(valikko->text());
      QVERIFY2(!otsikko.isNull() && otsikot.insert(otsikko).second, qPrintable(valikko->text()));
      std::set<QChar> kirjaimet;
      std::set<QChar> tarjolla;
      std::size_t riveja = 0;
      for (QAction* rivi : valikko->menu()->actions()) {
        if (rivi->isSeparator()) continue;
        ++riveja;
        const QChar k = kirjain(rivi->text());
        QVERIFY2(!k.isNull(), qPrintable(rivi->text()));
        kirjaimet.insert(k);
        for (QChar merkki : rivi->text().toLower()) {
          if (merkki.isLetterOrNumber()) tarjolla.insert(merkki);
        }
      }
      QCOMPARE(kirjaimet.size(), std::min(riveja, tarjolla.size()));
    }
    QCOMPARE(otsikot.size(), std::size_t{6});
  }

  // The dialogs' keys: each case opens one dialog, types one key into its focused
  // control and checks the answer. A key that did not close it fails the test.
  void dialogienNappaimet() {
    Sovellus sovellus(1);
    sovellus.kaynnista();
    auto& esitys = sovellus.peli().esitys;
    struct Tapaus {
      const char* nimi;
      Qt::Key nappain;
      std::function<QString()> avaa;
      QString odotettu;
    };
    const auto kysy = [&esitys] {
      return esitys.kysy("Jatketaanko?", "") ? QStringLiteral("kyllä") : QStringLiteral("ei");
    };
    const auto teksti = [&esitys] { return QString::fromStdString(esitys.kysyTeksti("Nimi?", "", "Oletus")); };
    const auto viesti = [&esitys] {
      esitys.naytaViesti("Viesti", "");
      return QStringLiteral("suljettu");
    };
    const auto sivu = [&esitys] {
      esitys.naytaSivu("Rivi 1\nRivi 2", "Sivu");
      return QStringLiteral("suljettu");
    };
    const auto cup = [&esitys] {
      esitys.naytaCup(ulvera::Cupnimet{}, "Vuoden 900 CUP-taulukko");
      return QStringLiteral("suljettu");
    };
    const auto ohje = [&esitys] {
      esitys.naytaOhje();
      return QStringLiteral("suljettu");
    };
    const Tapaus tapaukset[] = {
        {"kysymys Enter", Qt::Key_Return, kysy, QStringLiteral("kyllä")},
        {"kysymys Esc", Qt::Key_Escape, kysy, QStringLiteral("ei")},
        {"syöte Enter", Qt::Key_Return, teksti, QStringLiteral("Oletus")},
        {"syöte Esc", Qt::Key_Escape, teksti, QString()},
        {"viesti Enter", Qt::Key_Return, viesti, QStringLiteral("suljettu")},
        {"viesti Esc", Qt::Key_Escape, viesti, QStringLiteral("suljettu")},
        {"sivu Enter", Qt::Key_Return, sivu, QStringLiteral("suljettu")},
        {"sivu Esc", Qt::Key_Escape, sivu, QStringLiteral("suljettu")},
        {"cup Enter", Qt::Key_Return, cup, QStringLiteral("suljettu")},
        {"cup Esc", Qt::Key_Escape, cup, QStringLiteral("suljettu")},
        {"ohje Enter", Qt::Key_Return, ohje, QStringLiteral("suljettu")},
        {"ohje Esc", Qt::Key_Escape, ohje, QStringLiteral("suljettu")},
    };
    for (const Tapaus& t : tapaukset) {
      Nappailija nappailija([&t](QWidget*, QWidget* kohde) { QTest::keyClick(kohde, t.nappain); });
      QCOMPARE(t.avaa(), t.odotettu);
      QVERIFY2(nappailija.jumissa() == 0, t.nimi);
    }
  }

  // The choice dialog: digits choose, the arrows and Enter choose, Esc is the last
  // button when that cancels and nothing when it starts the battles.
  void valintaikkunanNappaimet() {
    Sovellus sovellus(1);
    sovellus.kaynnista();
    auto& esitys = sovellus.peli().esitys;
    struct Tapaus {
      const char* viimeinen;
      std::vector<Qt::Key> nappaimet;
      int odotettu;
    };
    const Tapaus tapaukset[] = {
        {"Peruuta", {Qt::Key_Escape}, 5},
        {"PERUUTA", {Qt::Key_Escape}, 5},
        {"PERUUTUS", {Qt::Key_2}, 2},
        {"PERUUTUS", {Qt::Key_4}, 5},  // no fourth option: the key does nothing, Esc cancels
        {"Peruuta", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 3},
        {"Peruuta", {Qt::Key_Up, Qt::Key_Return}, 5},
        {"ALOITA TAISTELUT", {Qt::Key_Escape, Qt::Key_1}, 1},
    };
    for (const Tapaus& t : tapaukset) {
      bool aukiEscinJalkeen = false;
      Nappailija nappailija([&](QWidget* modaali, QWidget*) {
        for (Qt::Key nappain : t.nappaimet) {
          QTest::keyClick(modaali->focusWidget(), nappain);
          if (nappain == Qt::Key_Escape) aukiEscinJalkeen = modaali->isVisible();
        }
        if (modaali->isVisible() && t.odotettu == 5) QTest::keyClick(modaali->focusWidget(), Qt::Key_Escape);
      });
      QCOMPARE(esitys.valitse("Valitse", {"Yksi", "Kaksi", "Kolme", ""}, t.viimeinen), t.odotettu);
      QCOMPARE(aukiEscinJalkeen, t.viimeinen == std::string{"ALOITA TAISTELUT"});
      QCOMPARE(nappailija.jumissa(), 0);
    }
  }

  // OK holds the focus while it waits; in the human turn the arena has it, and a
  // spell's target is chosen there with the arrows and Enter, or Esc gives it up.
  void taistelunKohdistusJaKohdeNuolilla() {
    Sovellus sovellus(12);
    sovellus.kaynnista();
    sovellus.suorita(rakennaLoitsutaistelu);
    auto* paa = sovellus.paaIkkuna();
    aktivoi(paa);
    Nappailija nappailija([](QWidget*, QWidget* kohde) { QTest::keyClick(kohde, Qt::Key_Return); });
    auto& peli = sovellus.peli();
    auto& m = peli.maailma;
    auto* ok = nappi(paa, QStringLiteral("isonappi"));
    auto* areena = paa->taistelu()->areena();
    QCOMPARE(paa->focusWidget(), ok);
    for (int i = 0; i < 20 && !(m.nykyjoukkue == 1 && m.nykyglad == 1 && !ulvera::okOdottaa(peli)); ++i) {
      QCOMPARE(paa->focusWidget(), ulvera::okOdottaa(peli) ? static_cast<QWidget*>(ok) : areena);
      nappaile(paa, Qt::Key_Return);
    }
    QCOMPARE(m.nykyglad, static_cast<int16_t>(1));
    QCOMPARE(paa->focusWidget(), areena);

    // Alt-letter of the spell button: the target is chosen on the arena, Esc gives it up.
    aktivoi(paa);
    painaKirjaimella(paa, nappi(paa, QStringLiteral("casting_0")));
    QTRY_COMPARE(peli.vuoro.koodi, Ruutu::LoitsuKohde);
    QCOMPARE(paa->focusWidget(), areena);
    QVERIFY(areena->kursori() >= ulvera::muodostelmapaikkoja);  // on the enemy's side
    nappaile(paa, Qt::Key_Escape);
    QCOMPARE(peli.vuoro.koodi, Ruutu::Taistelu);
    QCOMPARE(areena->kursori(), -1);

    // The arrows move the cursor from figure to figure; Enter casts on the one under it.
    aktivoi(paa);
    painaKirjaimella(paa, nappi(paa, QStringLiteral("casting_0")));
    QTRY_COMPARE(peli.vuoro.koodi, Ruutu::LoitsuKohde);
    const int alku = areena->kursori();
    nappaile(paa, Qt::Key_Right);
    QVERIFY(areena->kursori() >= 0 && areena->kursori() != alku);
    kuva(paa, QStringLiteral("kohde_nuolilla.png"));
    const int kohde = areena->kursori();
    int16_t joukkue = 0;
    int16_t g = 0;
    QVERIFY(ulvera::hahmonGladiaattori(m, kohde, joukkue, g));
    const uint32_t naytettyEnnen = peli.naytto.areena.ef[static_cast<std::size_t>(kohde)].naytetty;
    const int16_t manaEnnen = m.joukkueet[1].gladiaattorit[1].mana_nyt;
    nappaile(paa, Qt::Key_Return);
    QCOMPARE(m.joukkueet[1].gladiaattorit[1].mana_nyt, static_cast<int16_t>(manaEnnen - 2));
    QVERIFY(peli.naytto.areena.ef[static_cast<std::size_t>(kohde)].naytetty > naytettyEnnen);
    QVERIFY(peli.vuoro.koodi != Ruutu::LoitsuKohde);
    QCOMPARE(nappailija.jumissa(), 0);
  }

 private:
  QTemporaryDir dataKansio_;
};

QTEST_MAIN(Nappaimisto)
#include "nappaimisto_test.moc"
