// SPDX-License-Identifier: GPL-3.0-or-later
// The commentary frame as a log: every text the game writes, in order, none cut
// off; the newest bright at the bottom; the view follows it only while the player
// has not scrolled up; a new game's count starts a fresh log.

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <memory>

#include "peli/peli.h"
#include "taistelukehys.h"
#include "ui/qt/kommenttinakyma.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"

using ulvera::Naytto;
using ulvera::qt::KommenttiNakyma;
using ulvera::qt::Sovellus;

namespace {

// The log shows its texts one after another with an empty line between them.
QString lokina(const QStringList& tekstit) { return tekstit.join(QStringLiteral("\n\n")); }

QString sisalto(const QPlainTextEdit* loki) { return loki->toPlainText(); }

QPlainTextEdit* lokiIkkunassa(QWidget* ikkuna) {
  auto* loki = ikkuna->findChild<QPlainTextEdit*>(QStringLiteral("teksti"));
  if (loki == nullptr) qFatal("the commentary log is missing");
  return loki;
}

bool pohjalla(const QPlainTextEdit* loki) {
  const QScrollBar* palkki = loki->verticalScrollBar();
  return palkki->value() == palkki->maximum();
}

// The last line of the log is inside the view.
bool viimeinenNakyy(QPlainTextEdit* loki) {
  QTextCursor loppu(loki->document());
  loppu.movePosition(QTextCursor::End);
  return loki->viewport()->rect().contains(loki->cursorRect(loppu).center());
}

// With ULVERA_KUVAKANSIO set the window is saved with the log scrolled up a little,
// as a player reading back would leave it; then the log goes back to the bottom.
void kuvaVieritettyna(QWidget* ikkuna, QPlainTextEdit* loki, const QString& nimi) {
  const QString kansio = qEnvironmentVariable("ULVERA_KUVAKANSIO");
  if (kansio.isEmpty()) return;
  QScrollBar* palkki = loki->verticalScrollBar();
  palkki->setValue(palkki->maximum() - 4);
  ikkuna->grab().save(kansio + QLatin1Char('/') + nimi);
  palkki->setValue(palkki->maximum());
}

QColor vari(const QTextBlock& rivi) { return rivi.begin().fragment().charFormat().foreground().color(); }

// The frame alone, fed from a model of its own.
struct Kehys {
  explicit Kehys(bool nakyvissa = true)
      : nakyma(std::make_unique<KommenttiNakyma>(nullptr)), loki(lokiIkkunassa(nakyma.get())) {
    nakyma->resize(600, nakyma->height());
    if (nakyvissa) nakyma->show();
  }
  void kirjoita(const QString& teksti) { naytto.loki.lisaa(teksti.toStdString()); }
  void nayta() { nakyma->nayta(naytto); }

  Naytto naytto;
  std::unique_ptr<KommenttiNakyma> nakyma;
  QPlainTextEdit* loki;
};

// The texts the model wrote since `nahty`, which moves past them.
QStringList uudetTekstit(const ulvera::Kommenttiloki& loki, uint64_t& nahty) {
  QStringList tekstit;
  for (; nahty < loki.yhteensa; ++nahty) {
    const std::string& teksti = loki.rivit[nahty % ulvera::Kommenttiloki::koko];
    if (!teksti.empty()) tekstit << QString::fromStdString(teksti);
  }
  return tekstit;
}

QStringList numeroidut(int alku, int loppu) {
  QStringList tekstit;
  for (int i = alku; i < loppu; ++i) tekstit << QStringLiteral("Teksti %1").arg(i);
  return tekstit;
}

}  // namespace

class Kommenttiloki : public QObject {
  Q_OBJECT

 private slots:
  void taistelunRivitSailyvat();
  // What comes between two redraws is added whole; the ring's overflow keeps what it
  // still holds; a count that went back (a new game, a load) starts over.
  void tekstitTulevatLokiinKokonaan() {
    struct Vaihe {
      const char* nimi;
      bool alusta;           // the model starts its count again
      QStringList uudet;     // written before the redraw
      QStringList odotettu;  // the whole log after it
    };
    const QString pitka = QStringLiteral("Haava: ") + QStringLiteral("sana ").repeated(40);
    const QString monirivinen = QStringLiteral("Tulipallo osui.\nMaagi oppi loitsun.");
    const QStringList kaikki = numeroidut(0, 100);
    const Vaihe vaiheet[] = {
        {"ensimmäinen", false, {QStringLiteral("Yksi")}, {QStringLiteral("Yksi")}},
        {"kaksi kerralla", false, {pitka, monirivinen}, {QStringLiteral("Yksi"), pitka, monirivinen}},
        {"ei uutta", false, {}, {QStringLiteral("Yksi"), pitka, monirivinen}},
        {"uusi peli", true, {QStringLiteral("Tervetuloa")}, {QStringLiteral("Tervetuloa")}},
        {"yli renkaan", false, kaikki, QStringList{QStringLiteral("Tervetuloa")} + kaikki.mid(100 - 64)},
    };
    Kehys k;
    for (const Vaihe& v : vaiheet) {
      if (v.alusta) k.naytto = Naytto{};
      for (const QString& t : v.uudet) k.kirjoita(t);
      k.nayta();
      QCOMPARE(sisalto(k.loki), lokina(v.odotettu));
    }
  }

  // While the bar is at the bottom the newest line stays in view, long wrapped texts
  // too; a player who scrolled up to read stays there until he scrolls down again.
  void seuraaPohjaaVainPohjalta() {
    Kehys k;
    QScrollBar* palkki = k.loki->verticalScrollBar();
    const auto kirjoitaJaNayta = [&k](int i) {
      const QString pitka = QStringLiteral(" ja se jatkuu vielä").repeated(i % 4 == 0 ? 8 : 0);
      k.kirjoita(QStringLiteral("Teksti %1").arg(i) + pitka);
      k.nayta();
    };
    for (int i = 0; i < 30; ++i) {
      kirjoitaJaNayta(i);
      QVERIFY2(pohjalla(k.loki) && viimeinenNakyy(k.loki), qPrintable(QString::number(i)));
    }
    QVERIFY(palkki->maximum() > 0);
    palkki->setValue(palkki->maximum() / 3);
    const int luettu = palkki->value();
    for (int i = 30; i < 35; ++i) kirjoitaJaNayta(i);
    QCOMPARE(palkki->value(), luettu);
    QVERIFY(!viimeinenNakyy(k.loki));
    palkki->setValue(palkki->maximum());
    kirjoitaJaNayta(35);
    QVERIFY(pohjalla(k.loki) && viimeinenNakyy(k.loki));
    QVERIFY(sisalto(k.loki).endsWith(QStringLiteral("Teksti 35")));
  }

  // Texts that came while the window was hidden (a game loaded behind the title
  // window) show from their newest end when it opens.
  void piilossaTulleetNakyvatLopusta() {
    Kehys k(false);
    for (const QString& teksti : numeroidut(0, 40)) k.kirjoita(teksti);
    k.nayta();
    k.nakyma->show();
    QVERIFY(QTest::qWaitForWindowExposed(k.nakyma.get()));
    QVERIFY(pohjalla(k.loki) && viimeinenNakyy(k.loki));
  }

  // The texts of the last redraw are bright, the ones before them dimmer.
  void uusimmatErottuvat() {
    Kehys k;
    k.kirjoita(QStringLiteral("Vanha"));
    k.nayta();
    k.kirjoita(QStringLiteral("Uusi 1"));
    k.kirjoita(QStringLiteral("Uusi 2"));
    k.nayta();
    const QTextDocument* dokumentti = k.loki->document();
    const QColor vanha = vari(dokumentti->firstBlock());
    const QColor uusi = vari(dokumentti->lastBlock());
    QCOMPARE(vari(dokumentti->findBlockByNumber(2)), uusi);
    QVERIFY2(vanha.lightness() < uusi.lightness(), qPrintable(vanha.name() + QLatin1Char(' ') + uusi.name()));
  }
};

// A battle's commentary over many commands: every text kept, in order, where the
// old single line showed only the last.
void Kommenttiloki::taistelunRivitSailyvat() {
  Sovellus sovellus(11);
  sovellus.kaynnista();
  sovellus.suorita(ulvera::qt::testi::rakennaTaistelu);
  auto* paa = sovellus.paaIkkuna();
  QPlainTextEdit* loki = lokiIkkunassa(paa);
  const auto& naytto = sovellus.peli().naytto;
  const auto& taistelu = sovellus.peli().maailma.taistelu;
  // The messages on the way (a god's blessing, the battle's end) are closed.
  QTimer kuittaaja;
  connect(&kuittaaja, &QTimer::timeout, [] {
    if (auto* laatikko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) laatikko->accept();
  });
  kuittaaja.start(10);
  uint64_t nahty = 0;
  QStringList odotettu = uudetTekstit(naytto.loki, nahty);
  QCOMPARE(sisalto(loki), lokina(odotettu));
  auto* ok = paa->findChild<QPushButton*>(QStringLiteral("isonappi"));
  auto* pikakierros = paa->findChild<QPushButton*>(QStringLiteral("shoot_2"));
  for (int askel = 0; askel < 40 && taistelu.voittaja == 0; ++askel) {
    (ok->isVisible() ? ok : pikakierros)->click();
    odotettu += uudetTekstit(naytto.loki, nahty);
    QCOMPARE(sisalto(loki), lokina(odotettu));
    if (askel == 12) kuvaVieritettyna(paa, loki, QStringLiteral("taistelu_loki.png"));
  }
  QVERIFY2(odotettu.size() > 20, qPrintable(QString::number(odotettu.size())));
}

QTEST_MAIN(Kommenttiloki)
#include "kommenttiloki_test.moc"
