// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/dialogit.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "calendar/cup.h"
#include "ui/ohje.h"
#include "ui/qt/kuvat.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {

namespace {

// Every page of the game fits at once: the widest (the race table) has 86
// characters, the longest (the league tables) 26 lines.
constexpr int sivun_merkkeja = 88;
constexpr int sivun_riveja = 28;
constexpr int sivun_marginaali = 12;

qsizetype sisennys(const QString& rivi) {
  qsizetype i = 0;
  while (i < rivi.size() && rivi[i] == QLatin1Char(' ')) ++i;
  return i;
}

// The page's lines without the blanks they all start with or end in, so the block
// can be centred by its own width; the lines keep their places against each other.
QString tiivistaReunat(const QString& teksti) {
  QStringList rivit = teksti.split(QLatin1Char('\n'));
  qsizetype yhteinen = -1;
  for (QString& rivi : rivit) {
    while (rivi.endsWith(QLatin1Char(' '))) rivi.chop(1);
    if (!rivi.isEmpty()) yhteinen = yhteinen < 0 ? sisennys(rivi) : std::min(yhteinen, sisennys(rivi));
  }
  if (yhteinen > 0) {
    for (QString& rivi : rivit) rivi.remove(0, yhteinen);
  }
  return rivit.join(QLatin1Char('\n'));
}

}  // namespace

Tekstisivu::Tekstisivu(QWidget* isanta) : QDialog(isanta), label1_(new QLabel(this)) {
  setObjectName(QStringLiteral("battleki"));
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setFont(tasalevea(11.0));
  label1_->setTextFormat(Qt::PlainText);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label1_->setMargin(sivun_marginaali);
  asetaTausta(label1_, varit::lista);

  // The text keeps its own size and sits in the middle of the page.
  auto* vieritys = new QScrollArea(this);
  vieritys->setObjectName(QStringLiteral("sivu"));
  vieritys->setWidget(label1_);
  vieritys->setWidgetResizable(false);
  vieritys->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  asetaTausta(vieritys->viewport(), varit::lista);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // One size for every page, the scroll bar's room included, as far as the screen allows.
  const QFontMetrics mitat(label1_->font());
  const int reunat = 2 * (sivun_marginaali + vieritys->frameWidth());
  const QSize alue(mitat.horizontalAdvance(QString(sivun_merkkeja, QLatin1Char('M'))) + reunat +
                       vieritys->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                   mitat.lineSpacing() * sivun_riveja + reunat);
  const QRect ruutu = screen()->availableGeometry();
  vieritys->setFixedSize(alue.boundedTo(ruutu.size() - QSize(60, 140)));

  auto* asettelu = new QVBoxLayout(this);
  asettelu->setSizeConstraint(QLayout::SetFixedSize);
  asettelu->addWidget(vieritys);
  asettelu->addWidget(ok, 0, Qt::AlignHCenter);
}

void Tekstisivu::nayta(const QString& teksti, const QString& otsikko) {
  label1_->setText(tiivistaReunat(teksti));
  label1_->adjustSize();
  setWindowTitle(otsikko);
  exec();
}

Valintaikkuna::Valintaikkuna(QWidget* isanta) : QDialog(isanta, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("battleva"));
  auto* asettelu = new QVBoxLayout(this);
  asettelu->setSpacing(12);
  asettelu->setContentsMargins(60, 30, 60, 30);
  asettelu->addStretch(1);
  for (int i = 0; i < 5; ++i) {
    auto* nappi = new QPushButton(this);
    nappi->setObjectName(QStringLiteral("Command1_%1").arg(i));
    nappi->setMinimumHeight(44);
    connect(nappi, &QPushButton::clicked, this, [this, i] {
      vastaus_ = i + 1;
      accept();
    });
    napit_[static_cast<std::size_t>(i)] = nappi;
    nappi->installEventFilter(this);
    asettelu->addWidget(nappi);
  }
  asettelu->addStretch(1);
  setMinimumWidth(420);  // when it cannot cover the city panel
  asetaTausta(this, varit::kaupunki, Qt::white);
  kirkasKohdistus(this);
}

int Valintaikkuna::kysy(const QString& otsikko, const std::array<std::string, 4>& vaihtoehdot,
                        const QString& viimeinen) {
  setWindowTitle(otsikko);
  napit_[4]->setText(viimeinen);
  for (std::size_t i = 0; i < vaihtoehdot.size(); ++i) {
    napit_[i]->setText(qs(vaihtoehdot[i]));
    napit_[i]->setVisible(!vaihtoehdot[i].empty());
  }
  // Esc (and closing) is "Peruuta" only where the last button cancels; where it
  // starts the battles, as in the player choice after the city, Esc does nothing.
  peruttava_ = viimeinen.startsWith(QStringLiteral("peruu"), Qt::CaseInsensitive);
  napit_[0]->setFocus();
  vastaus_ = 5;
  exec();
  return vastaus_;
}

void Valintaikkuna::reject() {
  if (peruttava_) QDialog::reject();
}

void Valintaikkuna::keyPressEvent(QKeyEvent* tapahtuma) {
  if (valitseNumerolla(*tapahtuma)) return;
  const int nappain = tapahtuma->key();
  if (nappain == Qt::Key_Up || nappain == Qt::Key_Down) {
    focusNextPrevChild(nappain == Qt::Key_Down);
    return;
  }
  QDialog::keyPressEvent(tapahtuma);
}

// The buttons would take the keypad's Down and Left as arrows before the dialog sees them.
bool Valintaikkuna::eventFilter(QObject* kohde, QEvent* tapahtuma) {
  if (tapahtuma->type() == QEvent::KeyPress && valitseNumerolla(*static_cast<QKeyEvent*>(tapahtuma)))
    return true;
  return QDialog::eventFilter(kohde, tapahtuma);
}

bool Valintaikkuna::valitseNumerolla(const QKeyEvent& tapahtuma) {
  const int valinta = numero(tapahtuma);
  if (valinta == 0) return false;
  QPushButton* nappi = napit_[static_cast<std::size_t>(valinta - 1)];
  if (!nappi->isHidden()) nappi->click();
  return true;
}

// The option 1..4 a key names, 0 for none. With Num Lock off the keypad's 1..4 come
// as End, Down, PgDn and Left; they still choose by the digit printed on them.
int Valintaikkuna::numero(const QKeyEvent& tapahtuma) {
  const int nappain = tapahtuma.key();
  if (nappain >= Qt::Key_1 && nappain <= Qt::Key_4) return nappain - Qt::Key_1 + 1;
  if (!tapahtuma.modifiers().testFlag(Qt::KeypadModifier)) return 0;
  constexpr std::array<int, 4> ilmanNumLockia = {Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left};
  const auto* loytyi = std::find(ilmanNumLockia.begin(), ilmanNumLockia.end(), nappain);
  return loytyi == ilmanNumLockia.end() ? 0 : static_cast<int>(loytyi - ilmanNumLockia.begin()) + 1;
}

Cupikkuna::Cupikkuna(QWidget* isanta) : QDialog(isanta) {
  setObjectName(QStringLiteral("acuppi"));
  asetaTausta(this, QColor(24, 16, 40), Qt::white);
  kirkasKohdistus(this);
  auto* kaavio = new QGridLayout;
  kaavio->setHorizontalSpacing(18);
  const std::array<const char*, 5> otsikot = {"  1. kierros", "2. kierros", "Välierät", "Finaali", "CUP-mestari"};
  const std::array<int, 5> paikkoja = {16, 8, 4, 2, 1};
  const std::array<const char*, 5> nimet = {"cupnimi1_%1", "cupnimi2_%1", "cupnimi3_%1", "cupnimi4_%1", "cupnimi5"};
  constexpr int riveja = 32;  // round 1 has a place every other row; later rounds sit between their sources
  for (std::size_t k = 0; k < otsikot.size(); ++k) {
    auto* otsikko = new QLabel(QString::fromUtf8(otsikot[k]), this);
    otsikko->setObjectName(QStringLiteral("Label1_%1").arg(k));
    QFont lihava = otsikko->font();
    lihava.setBold(true);
    otsikko->setFont(lihava);
    kaavio->addWidget(otsikko, 0, static_cast<int>(k));
    const int vali = riveja / paikkoja[k];
    for (int i = 0; i < paikkoja[k]; ++i) {
      auto* nimi = new QLabel(this);
      const QString kontrolli = QString::fromLatin1(nimet[k]);
      nimi->setObjectName(paikkoja[k] > 1 ? kontrolli.arg(i) : kontrolli);
      nimi->setFont(tasalevea(10.0));
      nimi->setFrameShape(QFrame::Box);
      asetaTausta(nimi, varit::lista);
      kaavio->addWidget(nimi, 1 + i * vali, static_cast<int>(k), vali, 1, Qt::AlignVCenter);
      sarakkeet_[k].push_back(nimi);
    }
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* asettelu = new QVBoxLayout(this);
  asettelu->addLayout(kaavio, 1);
  asettelu->addWidget(ok, 0, Qt::AlignHCenter);
  resize(900, 620);
}

void Cupikkuna::nayta(const Cupnimet& nimet, const QString& otsikko) {
  setWindowTitle(otsikko);
  const auto kirjoita = [](std::vector<QLabel*>& paikat, const auto& lahde) {
    for (std::size_t i = 0; i < paikat.size() && i < lahde.size(); ++i) paikat[i]->setText(qs(lahde[i]));
  };
  kirjoita(sarakkeet_[0], nimet.cupnimi1);
  kirjoita(sarakkeet_[1], nimet.cupnimi2);
  kirjoita(sarakkeet_[2], nimet.cupnimi3);
  kirjoita(sarakkeet_[3], nimet.cupnimi4);
  sarakkeet_[4][0]->setText(qs(nimet.cupnimi5));
  exec();
}

Ohjeikkuna::Ohjeikkuna(QWidget* isanta)
    : QDialog(isanta), luvut_(new QListWidget(this)), teksti_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("ohje"));
  setWindowTitle(QStringLiteral("Ohje"));
  for (const auto& luku : ohjeluvut()) {
    luvut_->addItem(QString::fromUtf8(luku.otsikko.data(), static_cast<qsizetype>(luku.otsikko.size())));
  }
  luvut_->setMaximumWidth(220);
  teksti_->setFont(kommenttifontti(11.0));
  // The last chapter credits the pictures' makers.
  luvut_->addItem(QStringLiteral("Kuvien tekijät"));
  connect(luvut_, &QListWidget::currentRowChanged, this, [this](int rivi) {
    if (rivi < 0) return;
    const auto luvut = ohjeluvut();
    if (static_cast<std::size_t>(rivi) >= luvut.size()) {
      teksti_->setPlainText(kuvienTekijat());
      return;
    }
    const auto& luku = luvut[static_cast<std::size_t>(rivi)];
    teksti_->setPlainText(QString::fromUtf8(luku.teksti.data(), static_cast<qsizetype>(luku.teksti.size())));
  });
  auto* sulje = new QPushButton(QStringLiteral("Sulje"), this);
  sulje->setObjectName(QStringLiteral("sulje"));
  sulje->setDefault(true);  // Enter closes the help wherever the focus is, as Esc does
  connect(sulje, &QPushButton::clicked, this, &QDialog::accept);

  auto* sisalto = new QHBoxLayout;
  sisalto->addWidget(luvut_);
  sisalto->addWidget(teksti_, 1);
  auto* asettelu = new QVBoxLayout(this);
  asettelu->addLayout(sisalto, 1);
  asettelu->addWidget(sulje, 0, Qt::AlignRight);
  luvut_->setCurrentRow(0);
  resize(820, 520);
}

}  // namespace ulvera::qt
