// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/paneelit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "sivut/vihjeet.h"
#include "ui/qt/muistikirjaimet.h"
#include "ui/qt/rivittyva.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {
namespace {

// A panel button: Enter presses it while it has the focus, as Space does.
QPushButton* paneelinNappi(QWidget* isa, const QString& nimi) {
  auto* nappi = new QPushButton(isa);
  nappi->setObjectName(nimi);
  nappi->setAutoDefault(true);
  return nappi;
}

QWidget* ensimmainenPainettava(std::span<QPushButton* const> napit) {
  for (QPushButton* nappi : napit) {
    if (!nappi->isHidden() && nappi->isEnabled()) return nappi;
  }
  return nullptr;
}

// The list panel's buttons as the eye reads them: the categories in two rows, then
// the row beneath.
constexpr std::array<std::size_t, 11> kauppanappienJarjestys = {3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2};

// Alt-letters by button index. Each is in every caption the button carries (the turn
// end "Aloita Taistelut" or "Seuraava pelaaja / Aloita Taistelut", the inn's round,
// the opponent's name or the winter break, a bid round's number) and none is one of
// the menu bar's t, v, p, g, i, a. A blank: no such button.
constexpr QStringView kaupunginKirjaimet = u"okrlmdns  uc";
// Buy or bid, the pass or the spell's details, leave ("Pois" on every list), then the
// shop's categories.
constexpr QStringView listanKirjaimet = u"olshmkujrne";
// Leave, the unused advbutton(1), then strength, speed, mana and endurance.
constexpr QStringView koulunKirjaimet = u"s bnmk";

// A hover explanation: a long one as rich text in a column of readable width, which Qt
// wraps into a few lines instead of one across the screen; the model's line breaks stay.
QString vihje(const std::string& teksti) {
  const QString tavallinen = qs(teksti);
  if (tavallinen.size() < 48 && !tavallinen.contains(QLatin1Char('\n'))) return tavallinen;
  return QStringLiteral("<table width=\"360\"><tr><td>") +
         tavallinen.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
         QStringLiteral("</td></tr></table>");
}

// Tab goes through the widgets in the order given.
void tabJarjestys(std::span<QWidget* const> jarjestys) {
  for (std::size_t i = 1; i < jarjestys.size(); ++i) QWidget::setTabOrder(jarjestys[i - 1], jarjestys[i]);
}

}  // namespace

OtsikkoNakyma::OtsikkoNakyma(QWidget* isa) : QFrame(isa) {
  setObjectName(QStringLiteral("Otsikkorivi"));
  asetaTausta(this, varit::otsikkorivi);
  auto* asettelu = new QGridLayout(this);
  asettelu->setContentsMargins(8, 4, 8, 4);
  for (int i = 0; i < 6; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Otsikkorivi_%1").arg(i));
    labelit_[static_cast<std::size_t>(i)] = label;
  }
  QFont lihava = font();
  lihava.setBold(true);
  lihava.setPointSizeF(lihava.pointSizeF() * 1.15);
  for (int i = 0; i < 4; ++i) labelit_[static_cast<std::size_t>(i)]->setFont(lihava);
  for (int i = 4; i < 6; ++i) labelit_[static_cast<std::size_t>(i)]->setFixedSize(14, 14);
  asettelu->addWidget(labelit_[0], 0, 0);
  asettelu->addWidget(labelit_[1], 0, 1);
  asettelu->addWidget(labelit_[4], 0, 2);
  asettelu->addWidget(labelit_[2], 1, 0);
  asettelu->addWidget(labelit_[3], 1, 1);
  asettelu->addWidget(labelit_[5], 1, 2);
  asettelu->setColumnStretch(0, 1);
  asettelu->setColumnStretch(1, 1);
}

void OtsikkoNakyma::nayta(const Naytto& naytto) {
  for (std::size_t i = 0; i < naytto.otsikkorivi.tekstit.size(); ++i) {
    labelit_[i]->setText(qs(naytto.otsikkorivi.tekstit[i]));
  }
  for (std::size_t i = 0; i < 2; ++i) {
    const Vari& v = naytto.otsikkorivi.ruudut[i];
    asetaTausta(labelit_[4 + i], vari(v.r, v.g, v.b));
  }
}

KaupunkiNakyma::KaupunkiNakyma(QWidget* isa) : QFrame(isa), johtop_labeli_(new Rivittyva(this)) {
  setObjectName(QStringLiteral("fcity"));
  asetaTausta(this, varit::kaupunki, Qt::white);
  kirkasKohdistus(this);
  auto* asettelu = new QGridLayout(this);
  asettelu->setContentsMargins(24, 18, 24, 18);
  asettelu->setSpacing(10);
  // Made in index order, which is also the reading order Tab follows.
  for (int i = 0; i < 12; ++i) {
    auto* nappi = paneelinNappi(this, QStringLiteral("cityb_%1").arg(i));
    nappi->setMinimumHeight(34);
    sovitaKuvateksti(nappi);
    nappi->setToolTip(vihje(kaupunginVihje(static_cast<std::size_t>(i))));
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit this->nappi(i); });
    cityb_[static_cast<std::size_t>(i)] = nappi;
  }
  // Turn end across the top, the places of the city in two columns below.
  using namespace kaupunginnappi;
  asettelu->addWidget(cityb_[lopetus], 0, 0, 1, 2);
  const std::array<int16_t, 9> paikat = {kauppa,     majatalo,      koulu,          maagi, otteluohjelma,
                                         vastustaja, sarjataulukot, muut_joukkueet, cup};
  for (std::size_t n = 0; n < paikat.size(); ++n) {
    asettelu->addWidget(cityb_[static_cast<std::size_t>(paikat[n])], 1 + static_cast<int>(n / 2),
                        static_cast<int>(n % 2));
  }
  johtop_labeli_->setObjectName(QStringLiteral("johtop_labeli"));
  asetaTausta(johtop_labeli_, varit::kaupunki, Qt::white);
  asettelu->addWidget(johtop_labeli_, 7, 0, 1, 2);
  asettelu->setRowStretch(8, 1);
}

void KaupunkiNakyma::nayta(const Naytto& naytto) {
  for (std::size_t i = 0; i < cityb_.size(); ++i) naytaNappi(cityb_[i], naytto.kaupunki.cityb[i]);
  merkitsePysyvin(cityb_, kaupunginKirjaimet);
  johtop_labeli_->setText(qs(naytto.kaupunki.johtop_labeli));
}

QWidget* KaupunkiNakyma::kohdistettava() const { return ensimmainenPainettava(cityb_); }

ListaNakyma::ListaNakyma(QWidget* isa)
    : QFrame(isa), saalis_(new QLabel(this)), kauppaselo_(new QLabel(this)), kauppalista_(new QListWidget(this)) {
  setObjectName(QStringLiteral("fkauppa"));
  asetaTausta(this, varit::lista);
  saalis_->setObjectName(QStringLiteral("saalis"));
  QFont otsikko = font();
  otsikko.setBold(true);
  otsikko.setPointSizeF(otsikko.pointSizeF() * 1.3);
  saalis_->setFont(otsikko);
  kauppaselo_->setObjectName(QStringLiteral("kauppaselo"));
  kauppaselo_->setFont(tasalevea(9.5));
  kauppalista_->setObjectName(QStringLiteral("kauppalista"));
  kauppalista_->setFont(tasalevea(9.5));
  // The style draws no focus on a list; a frame in the highlight colour tells where the keys go.
  kauppalista_->setStyleSheet(QStringLiteral("QListWidget { border: 2px solid #a0a0a0; }"
                                             "QListWidget:focus { border: 2px solid palette(highlight); }"));
  connect(kauppalista_, &QListWidget::currentRowChanged, this, &ListaNakyma::riviValittu);
  connect(kauppalista_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* rivi) { emit riviTuplaklikattu(kauppalista_->row(rivi)); });
  kauppalista_->installEventFilter(this);

  auto* napit = new QGridLayout;
  for (int i = 0; i < 11; ++i) {
    auto* nappi = paneelinNappi(this, QStringLiteral("kauppab_%1").arg(i));
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit this->nappi(i); });
    kauppab_[static_cast<std::size_t>(i)] = nappi;
  }
  // Categories in two rows, the bid, pass and leave buttons beneath.
  for (int i = 3; i <= 10; ++i) napit->addWidget(kauppab_[static_cast<std::size_t>(i)], (i - 3) / 4, (i - 3) % 4);
  napit->addWidget(kauppab_[0], 2, 0, 1, 2);
  napit->addWidget(kauppab_[1], 2, 2);
  napit->addWidget(kauppab_[2], 2, 3);
  std::vector<QWidget*> tabille = {kauppalista_};
  for (const std::size_t i : kauppanappienJarjestys) tabille.push_back(kauppab_[i]);
  tabJarjestys(tabille);

  auto* asettelu = new QVBoxLayout(this);
  asettelu->addWidget(saalis_);
  asettelu->addWidget(kauppaselo_);
  asettelu->addWidget(kauppalista_, 1);
  asettelu->addLayout(napit);
}

void ListaNakyma::nayta(const Naytto& naytto) {
  const ulvera::Listapaneeli& malli = naytto.lista;
  saalis_->setText(qs(malli.saalis));
  kauppaselo_->setText(qs(malli.kauppaselo));
  kauppaselo_->setToolTip(vihje(otsikonSelitys(malli.kauppaselo)));
  naytaRivit(malli);
  for (std::size_t i = 0; i < kauppab_.size(); ++i) {
    naytaNappi(kauppab_[i], malli.kauppab[i]);
    kauppab_[i]->setToolTip(vihje(listanVihje(naytto.koodi, i)));
  }
  merkitsePysyvin(kauppab_, listanKirjaimet);
}

// Rows are rewritten only where they changed, so the list keeps its place while
// the keyboard walks it.
void ListaNakyma::naytaRivit(const Listapaneeli& malli) {
  const QSignalBlocker esto(kauppalista_);
  const auto riveja = static_cast<int>(malli.kauppalista.size());
  if (kauppalista_->count() != riveja) {
    kauppalista_->clear();
    for (const auto& rivi : malli.kauppalista) kauppalista_->addItem(qs(rivi));
  } else {
    for (int i = 0; i < riveja; ++i) {
      const QString teksti = qs(malli.kauppalista[static_cast<std::size_t>(i)]);
      if (kauppalista_->item(i)->text() != teksti) kauppalista_->item(i)->setText(teksti);
    }
  }
  if (malli.valittu_rivi < 0) {
    // No current row at all: a list that gets the focus would otherwise take its
    // first row as current, and choosing a row is the player's to do.
    kauppalista_->setCurrentIndex(QModelIndex());
  } else if (kauppalista_->currentRow() != malli.valittu_rivi) {
    kauppalista_->setCurrentRow(malli.valittu_rivi);
  }
}

QWidget* ListaNakyma::kohdistettava() const {
  if (kauppalista_->count() > 0) return kauppalista_;
  std::array<QPushButton*, 11> napit{};
  for (std::size_t n = 0; n < napit.size(); ++n) napit[n] = kauppab_[kauppanappienJarjestys[n]];
  return ensimmainenPainettava(napit);
}

bool ListaNakyma::eventFilter(QObject* kohde, QEvent* tapahtuma) {
  if (kohde != kauppalista_) return QFrame::eventFilter(kohde, tapahtuma);
  // A focus change repaints only the rows; the frame shows the focus, so it is drawn again too.
  if (tapahtuma->type() == QEvent::FocusIn || tapahtuma->type() == QEvent::FocusOut) kauppalista_->update();
  if (tapahtuma->type() != QEvent::KeyPress) return false;
  const int nappain = static_cast<QKeyEvent*>(tapahtuma)->key();
  if (nappain != Qt::Key_Return && nappain != Qt::Key_Enter) return false;
  if (kauppalista_->currentRow() >= 0) emit riviTuplaklikattu(kauppalista_->currentRow());
  return true;
}

KouluNakyma::KouluNakyma(QWidget* isa) : QFrame(isa), valinnat_(new QVBoxLayout(this)) {
  setObjectName(QStringLiteral("fadv"));
  asetaTausta(this, varit::koulu, Qt::white);
  kirkasKohdistus(this);
  valinnat_->setContentsMargins(40, 24, 40, 24);
  valinnat_->setSpacing(10);
}

void KouluNakyma::nayta(const Naytto& naytto) {
  const auto& mallit = naytto.koulu.advbutton;
  if (napit_.size() < mallit.size()) {
    while (napit_.size() < mallit.size()) lisaaValinta();
    asettele();
  }
  for (std::size_t i = 0; i < napit_.size(); ++i) {
    if (i < mallit.size()) {
      naytaNappi(napit_[i], mallit[i]);
    } else {
      napit_[i]->hide();
    }
    const bool hinnalla = i < naytto.koulu.hinnat.size() && !napit_[i]->isHidden();
    hinnat_[i]->setText(hinnalla ? qs(naytto.koulu.hinnat[i]) : QString());
    hinnat_[i]->setVisible(hinnalla && !hinnat_[i]->text().isEmpty());
    hinnat_[i]->setEnabled(napit_[i]->isEnabled());
  }
  merkitsePysyvin(napit_, koulunKirjaimet);
  tabJarjestys(lukujarjestys());
}

// advbutton(i) with its price label beside it.
void KouluNakyma::lisaaValinta() {
  const int i = static_cast<int>(napit_.size());
  auto* nappi = paneelinNappi(this, QStringLiteral("advbutton_%1").arg(i));
  nappi->setMinimumHeight(34);
  connect(nappi, &QPushButton::clicked, this, [this, i] { emit this->nappi(i); });
  napit_.push_back(nappi);
  auto* hinta = new QLabel(this);
  hinta->setObjectName(QStringLiteral("advhinta_%1").arg(i));
  QFont lihava = hinta->font();
  lihava.setBold(true);
  hinta->setFont(lihava);
  hinta->setMinimumWidth(110);
  hinta->hide();
  hinnat_.push_back(hinta);
}

// Choices from the top, each with its price, the way out at the bottom.
void KouluNakyma::asettele() {
  while (QLayoutItem* vanha = valinnat_->takeAt(0)) delete vanha;
  for (std::size_t i = 1; i < napit_.size(); ++i) {
    auto* rivi = new QHBoxLayout;
    rivi->addWidget(napit_[i], 1);
    rivi->addWidget(hinnat_[i]);
    valinnat_->addLayout(rivi);
  }
  valinnat_->addStretch(1);
  if (!napit_.empty()) valinnat_->addWidget(napit_[0]);
}

// The choices from the top, the way out last.
std::vector<QWidget*> KouluNakyma::lukujarjestys() const {
  std::vector<QWidget*> jarjestys(napit_.begin(), napit_.end());
  if (!jarjestys.empty()) std::rotate(jarjestys.begin(), jarjestys.begin() + 1, jarjestys.end());
  return jarjestys;
}

QWidget* KouluNakyma::kohdistettava() const {
  for (QWidget* nappi : lukujarjestys()) {
    if (!nappi->isHidden() && nappi->isEnabled()) return nappi;
  }
  return nullptr;
}

}  // namespace ulvera::qt
