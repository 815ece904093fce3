// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end checks of the desktop windows under the offscreen platform: the
// wiring from controls to the rules and back, not the rules themselves.

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "modaalit.h"
#include "calendar/cup.h"
#include "calendar/kaupunki.h"
#include "calendar/pelaajat.h"
#include "ui/qt/nimiikkuna.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"

using ulvera::qt::Sovellus;

namespace {

using namespace ulvera::qt::testi;

// Shorthand for answering exactly one modal: the single response is moved into a one-element list
// for vastaaModaaleihin.
void vastaaModaaliin(Vastaus vastaus) { vastaaModaaleihin({std::move(vastaus)}); }

// One expected menu entry: its caption with the '&' marker left out, or "-" for a separator, and
// its shortcut text, empty when the entry has none.
struct Rivi {
  const char* teksti;
  const char* pikanappain;
};

// One top-level menu: its caption as the menu bar shows it, '&' marker included, and its entries
// in order.
struct OdotettuValikko {
  const char* otsikko;
  std::vector<Rivi> rivit;
};

// The menu bar entry by entry: caption, order and shortcut ("-" is a separator).
const std::vector<OdotettuValikko> odotettuValikkopalkki = {
    {"&Tiedosto", {{"Uusi peli", ""}, {"Avaa...", ""}, {"Tallenna...", ""}, {"-", ""}, {"Lopeta", ""}}},
    {"&Vaikeustaso", {{"Helppo", ""}, {"Normaali", ""}, {"Vaikea", ""}, {"Mahdoton", ""}}},
    {"&Pelaaja",
     {{"Pelaaja 1", "F5"},
      {"Pelaaja 2", "F6"},
      {"Pelaaja 3", "F7"},
      {"Pelaaja 4", "F8"},
      {"-", ""},
      {"Vaihda joukkueen nimi", ""},
      {"-", ""},
      {"Jätä eroanomus", ""},
      {"-", ""},
      {"Uusi pelaaja", ""}}},
    {"&Gladiaattori",
     {{"Vaihda gladiaattorin nimi", ""}, {"-", ""}, {"Unohda loitsu", ""}, {"-", ""}, {"Anna potkut", ""}}},
    {"T&ilastot",
     {{"Kaikkien aikojen kaadot", "Ctrl+A"},
      {"-", ""},
      {"Kaadot", "Ctrl+K"},
      {"Moraali", ""},
      {"Kovuus", "Ctrl+U"},
      {"Palkka", "Ctrl+P"},
      {"Kaatoja / ottelu", "Ctrl+O"},
      {"Otteluja", "Ctrl+T"},
      {"Kalleimmat varusteet", "Ctrl+V"},
      {"-", ""},
      {"Voima", ""},
      {"Nopeus", ""},
      {"Mana", ""},
      {"Kesto", ""},
      {"-", ""},
      {"Meleehyökkäys", ""},
      {"Torjunta", ""},
      {"Heittoasehyökkäys", ""},
      {"Väistö", ""},
      {"Loitsun heittotaito", ""},
      {"Loitsujen vastustamiskyky", ""},
      {"-", ""},
      {"Mestaruudet", ""},
      {"CUP-voitot", ""},
      {"Joukkueiden voittoprosentit", ""},
      {"Joukkueiden kovuusindeksit", "Ctrl+J"},
      {"Joukkueiden palkkamenot", "Ctrl+Y"},
      {"-", ""},
      {"Historia", "Ctrl+H"}}},
    {"&Apua", {{"Ohje", "F1"}, {"-", ""}, {"Rotujen ominaisuudet", ""}, {"-", ""}, {"Tietoja...", ""}}},
};

}  // namespace

// Each test gets a fresh Sovellus from init and loses it in cleanup, so a difficulty, current team
// or visible window set by one test never reaches the next.
class Ikkunat : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before every test; after kaynnista the title window is shown and the main
  // window is hidden, as ikkunoidenOtsikot checks.
  void init() {
    sovellus_ = std::make_unique<Sovellus>(1);
    sovellus_->kaynnista();
  }
  // Destroying the application after every test lets the next init start from the same state.
  void cleanup() { sovellus_.reset(); }

  void ikkunoidenOtsikot() {
    QCOMPARE(sovellus_->nimiIkkuna()->windowTitle(), QStringLiteral("Ulvera 5 v1.01"));
    QCOMPARE(sovellus_->paaIkkuna()->windowTitle(), QStringLiteral("Ulvera 5 v1.01"));
    QVERIFY(sovellus_->nimiIkkuna()->isVisible());
    QVERIFY(!sovellus_->paaIkkuna()->isVisible());
  }

  // The title window opens alone: the main window is built when the game first needs
  // it, and a new game given up on the way never does.
  void paaikkunaRakennetaanVastaTarvittaessa() {
    // Before any click the main window has not been built yet.
    QVERIFY(!sovellus_->paaIkkunaRakennettu());
    // The answers are used in order: OK closes the introduction, then the next modal, the
    // player-count question, is rejected, which gives up the new game before the main window is
    // needed.
    vastaaModaaleihin({paina(QMessageBox::Ok), [](QWidget* modaali) { qobject_cast<QDialog*>(modaali)->reject(); }});
    klikkaa(sovellus_->nimiIkkuna(), QStringLiteral("Command2_0"));
    QVERIFY(sovellus_->nimiIkkuna()->isVisible());
    QVERIFY(!sovellus_->paaIkkunaRakennettu());
  }

  // The buttons are found by their object names Command2_0..Command2_2, so each name's suffix must
  // match the caption at the same index.
  void nimiIkkunanNapit() {
    const QStringList tekstit = {QStringLiteral("Aloita uusi peli"), QStringLiteral("Avaa talletettu peli"),
                                 QStringLiteral("Poistu pelistä")};
    for (int i = 0; i < 3; ++i) {
      auto* nappi = sovellus_->nimiIkkuna()->findChild<QPushButton*>(QStringLiteral("Command2_%1").arg(i));
      QVERIFY(nappi != nullptr);
      QCOMPARE(nappi->text(), tekstit[i]);
    }
  }

  // The spy counts emissions of lopetus: the third button must emit it exactly once and hide the
  // title window.
  void poistuPelistaLopettaa() {
    QSignalSpy lopetus(sovellus_.get(), &Sovellus::lopetus);
    klikkaa(sovellus_->nimiIkkuna(), QStringLiteral("Command2_2"));
    QCOMPARE(lopetus.count(), 1);
    QVERIFY(!sovellus_->nimiIkkuna()->isVisible());
  }

  void uusiPeliAvaaPaaikkunanJaLomakkeen() {
    // Introduction, player count, team name, ready-made squad, the year's hero.
    vastaaModaaleihin({paina(QMessageBox::Ok), kirjoita(QStringLiteral("1")),
                       kirjoita(QStringLiteral("Jäiset Jätit")), paina(QMessageBox::Yes), paina(QMessageBox::Ok)});
    // The checks right after the click show that the whole new-game flow, with all five queued
    // answers, has run by the time klikkaa returns.
    klikkaa(sovellus_->nimiIkkuna(), QStringLiteral("Command2_0"));
    auto* paa = sovellus_->paaIkkuna();
    QVERIFY(paa->isVisible());
    QVERIFY(!sovellus_->nimiIkkuna()->isVisible());
    // The caption label shows the team name with one leading space.
    QCOMPARE(paa->findChild<QLabel*>(QStringLiteral("Otsikkorivi_0"))->text(), QStringLiteral(" Jäiset Jätit"));
    // The first month opens at the inn: the recruits listed, the first of them on the sheet.
    const auto& maailma = sovellus_->peli().maailma;
    // Team 1 is the team named in the dialog; answering Yes to the ready-made squad leaves it with
    // at least one gladiator.
    QVERIFY(maailma.joukkueet[1].lkm > 0);
    auto* lista = paa->findChild<QListWidget*>(QStringLiteral("kauppalista"));
    QVERIFY(lista->isVisible());
    // One list row per recruit, so the count equals varvattavia; the recruits are indexed from 1,
    // so the sheet shows varvattavat[1] with its name trimmed.
    QCOMPARE(lista->count(), static_cast<int>(maailma.varvattavia));
    QCOMPARE(paa->findChild<QLabel*>(QStringLiteral("cotsikot_0"))->text(),
             QString::fromStdString(maailma.varvattavat[1].nimi.trimmattu()));
  }

  // Same answers as in paaikkunaRakennetaanVastaTarvittaessa, but here the check is that the title
  // window stays visible and the main window stays hidden.
  void uusiPeliPeruttuPalaaNimiIkkunaan() {
    vastaaModaaleihin({paina(QMessageBox::Ok), [](QWidget* modaali) { qobject_cast<QDialog*>(modaali)->reject(); }});
    klikkaa(sovellus_->nimiIkkuna(), QStringLiteral("Command2_0"));
    QVERIFY(sovellus_->nimiIkkuna()->isVisible());
    QVERIFY(!sovellus_->paaIkkuna()->isVisible());
  }

  // The menu bar is walked against the table: the number of menus, then each menu's caption, its
  // number of entries, and for each entry either a separator or its caption and shortcut.
  void valikkopalkkiVastaaTaulukkoa() {
    const QList<QAction*> valikot = sovellus_->paaIkkuna()->menuBar()->actions();
    // QList::size returns qsizetype and std::vector::size returns size_t, so one side is cast to
    // give QCOMPARE matching types.
    QCOMPARE(valikot.size(), static_cast<qsizetype>(odotettuValikkopalkki.size()));
    for (std::size_t v = 0; v < odotettuValikkopalkki.size(); ++v) {
      const auto& odotettu = odotettuValikkopalkki[v];
      QAction* valikko = valikot[static_cast<qsizetype>(v)];
      QCOMPARE(valikko->text(), QString::fromUtf8(odotettu.otsikko));
      const QList<QAction*> rivit = valikko->menu()->actions();
      QCOMPARE(rivit.size(), static_cast<qsizetype>(odotettu.rivit.size()));
      for (std::size_t r = 0; r < odotettu.rivit.size(); ++r) {
        QAction* rivi = rivit[static_cast<qsizetype>(r)];
        const QString teksti = QString::fromUtf8(odotettu.rivit[r].teksti);
        // A separator row is only checked for being a separator; the failure message is the menu
        // caption plus the row index, e.g. "&Tiedosto3" for the separator before Lopeta.
        if (teksti == QStringLiteral("-")) {
          QVERIFY2(rivi->isSeparator(), qPrintable(QString::fromUtf8(odotettu.otsikko) + QString::number(r)));
          continue;
        }
        // The view marks each entry's letter; the caption is the table's.
        QCOMPARE(rivi->text().remove(QLatin1Char('&')), teksti);
        // An empty shortcut string gives an empty QKeySequence, so an entry without a shortcut in
        // the table must have none in the view.
        QCOMPARE(rivi->shortcut(), QKeySequence(QString::fromUtf8(odotettu.rivit[r].pikanappain)));
      }
    }
  }

  // The order 0, 3, 2, 1, 0 sets and clears every level at least once; the world's vaikeus is the
  // index minus one, so menu_vaikeus_0 gives -1 and menu_vaikeus_3 gives 2, and exactly the
  // triggered entry stays checked.
  void vaikeustasoRastittaaYhden() {
    auto* paa = sovellus_->paaIkkuna();
    const QStringList nimet = {QStringLiteral("menu_vaikeus_0"), QStringLiteral("menu_vaikeus_1"),
                               QStringLiteral("menu_vaikeus_2"), QStringLiteral("menu_vaikeus_3")};
    for (int valittu : {0, 3, 2, 1, 0}) {
      paa->findChild<QAction*>(nimet[valittu])->trigger();
      QCOMPARE(sovellus_->peli().maailma.vaikeus, static_cast<int16_t>(valittu - 1));
      for (int i = 0; i < 4; ++i) QCOMPARE(paa->findChild<QAction*>(nimet[i])->isChecked(), i == valittu);
    }
  }

  // The handler records the box's title and text before clicking Ok, so they can be compared after
  // trigger returns.
  void tietojaNaytetaanViestina() {
    QString otsikko;
    QString teksti;
    vastaaModaaliin([&](QWidget* modaali) {
      auto* laatikko = qobject_cast<QMessageBox*>(modaali);
      QVERIFY(laatikko != nullptr);
      otsikko = laatikko->windowTitle();
      teksti = laatikko->text();
      laatikko->button(QMessageBox::Ok)->click();
    });
    sovellus_->paaIkkuna()->findChild<QAction*>(QStringLiteral("abouts"))->trigger();
    QCOMPARE(otsikko, QStringLiteral("Tietoja..."));
    // section('\n', 0, 0) keeps only the text before the first newline, so only the first line of
    // the message is compared.
    QCOMPARE(teksti.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Ulvera 5 v1.01 - 14.12.2000"));
  }

  // valitse returns the clicked button's suffix plus one: Command1_2 gives 3 and Command1_4 gives
  // 5.
  void valintaikkunaPalauttaaNapinNumeron() {
    auto& esitys = sovellus_->peli().esitys;
    for (const auto& [nappi, odotettu] : {std::pair{QStringLiteral("Command1_2"), 3},
                                         std::pair{QStringLiteral("Command1_4"), 5}}) {
      vastaaModaaliin([nappi](QWidget* modaali) { klikkaa(modaali, nappi); });
      QCOMPARE(esitys.valitse("Valitse", {"Yksi", "Kaksi", "Kolme", ""}), odotettu);
    }
  }

  // The names are padded with spaces to 16 characters; each label is named after its field and
  // index (cupnimi1_0, cupnimi2_7, cupnimi5) and must show the name unchanged, padding included.
  void cupikkunaNayttaaKaavion() {
    ulvera::Cupnimet nimet;
    nimet.cupnimi1[0] = "Jäiset Jätit    ";
    nimet.cupnimi1[15] = "Kaaosvoima      ";
    nimet.cupnimi2[7] = "Kaaosvoima      ";
    nimet.cupnimi5 = "Jäiset Jätit    ";
    QString otsikko;
    QString ensimmainen;
    QString viimeinen;
    QString mestari;
    vastaaModaaliin([&](QWidget* modaali) {
      otsikko = modaali->windowTitle();
      ensimmainen = modaali->findChild<QLabel*>(QStringLiteral("cupnimi1_0"))->text();
      viimeinen = modaali->findChild<QLabel*>(QStringLiteral("cupnimi2_7"))->text();
      mestari = modaali->findChild<QLabel*>(QStringLiteral("cupnimi5"))->text();
      // Only when ULVERA_KUVAKANSIO is set is the dialog grabbed and saved there as cup.png;
      // without it no file is written.
      if (const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO"); !kansio.isEmpty()) {
        modaali->grab().save(kansio + QStringLiteral("/cup.png"));
      }
      klikkaa(modaali, QStringLiteral("Command1"));
    });
    sovellus_->peli().esitys.naytaCup(nimet, "Vuoden 900 CUP-taulukko");
    QCOMPARE(otsikko, QStringLiteral("Vuoden 900 CUP-taulukko"));
    QCOMPARE(ensimmainen, QStringLiteral("Jäiset Jätit    "));
    QCOMPARE(viimeinen, QStringLiteral("Kaaosvoima      "));
    QCOMPARE(mestari, QStringLiteral("Jäiset Jätit    "));
  }

  // The state is set directly and paivita is called so the window reflects target selection;
  // Escape must return the turn to Taistelu and append the cancel line as the log's last block.
  void escPeruuKohteenValinnan() {
    auto* paa = sovellus_->paaIkkuna();
    sovellus_->peli().naytto.ikkuna = ulvera::Ikkuna::Paa;
    sovellus_->peli().vuoro.koodi = ulvera::Ruutu::LoitsuKohde;
    sovellus_->paivita();
    QTest::keyClick(paa, Qt::Key_Escape);
    QCOMPARE(sovellus_->peli().vuoro.koodi, ulvera::Ruutu::Taistelu);
    QCOMPARE(paa->findChild<QPlainTextEdit*>(QStringLiteral("teksti"))->document()->lastBlock().text(),
             QStringLiteral("No ei sitten, jos kerran muutit mielesi."));
  }

  // Teams 1 and 2 are human (tietokone 0) and the rest are run by the computer; team 1 starts as
  // the current team, and menu_pelaaja_1, the second entry (F6), carries team 2's name.
  void pikanappainVaihtaaPelaajan() {
    auto& m = sovellus_->peli().maailma;
    m.kaynnissa = true;
    for (int16_t t = 1; t <= 16; ++t) {
      m.joukkueet[t].tietokone = t <= 2 ? 0 : 1;
      m.joukkueet[t].nimi.aseta(t == 1 ? "Ensimmäiset" : "Toiset");
    }
    m.nykyjoukkue = 1;
    sovellus_->suorita([](ulvera::Peli& p) {
      p.naytto.ikkuna = ulvera::Ikkuna::Paa;
      ulvera::naytaKaupunki(p);
      ulvera::paivitaPelaajavalikko(p);
    });
    auto* paa = sovellus_->paaIkkuna();
    // The window is activated and the test waits for it, because QTest::keyClick sends F6 to paa
    // and the check right after expects it to act as the player shortcut.
    QApplication::setActiveWindow(paa);
    QVERIFY(QTest::qWaitForWindowActive(paa));
    QCOMPARE(paa->findChild<QAction*>(QStringLiteral("menu_pelaaja_1"))->text().remove(QLatin1Char('&')),
             QStringLiteral("Toiset"));
    QTest::keyClick(paa, Qt::Key_F6);
    QCOMPARE(m.nykyjoukkue, static_cast<int16_t>(2));
    QVERIFY(paa->findChild<QAction*>(QStringLiteral("menu_pelaaja_1"))->isChecked());
    // After F6 team 2 is current and its entry is checked, while the third entry, a computer team,
    // is disabled.
    QVERIFY(!paa->findChild<QAction*>(QStringLiteral("menu_pelaaja_2"))->isEnabled());
  }

  // The quit action must emit lopetus exactly once.
  void lopetaValikostaLopettaa() {
    QSignalSpy lopetus(sovellus_.get(), &Sovellus::lopetus);
    sovellus_->paaIkkuna()->findChild<QAction*>(QStringLiteral("quit"))->trigger();
    QCOMPARE(lopetus.count(), 1);
  }

 private:
  std::unique_ptr<Sovellus> sovellus_;
};

// QTEST_MAIN provides main, which creates the application and runs every private slot; the moc
// include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(Ikkunat)
#include "ikkunat_test.moc"
