#include "ui/qt/paneelit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/qt/tyyli.h"

namespace ulvera::qt {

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

KommenttiNakyma::KommenttiNakyma(QWidget* isa) : QFrame(isa), teksti_(new QLabel(this)) {
  setObjectName(QStringLiteral("Frame2"));
  asetaTausta(this, varit::kommentti);
  teksti_->setObjectName(QStringLiteral("teksti"));
  teksti_->setFont(kommenttifontti(10.5));
  teksti_->setWordWrap(true);
  teksti_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  teksti_->setTextFormat(Qt::PlainText);
  asetaTausta(teksti_, varit::kommentti, QColor(255, 255, 160));
  auto* asettelu = new QVBoxLayout(this);
  asettelu->setContentsMargins(10, 6, 10, 6);
  asettelu->addWidget(teksti_);
  // Room for the longest report (seven lines) so the panels above never move.
  setFixedHeight(teksti_->fontMetrics().lineSpacing() * 7 + 16);
}

void KommenttiNakyma::nayta(const Naytto& naytto) { teksti_->setText(qs(naytto.teksti)); }

KaupunkiNakyma::KaupunkiNakyma(QWidget* isa) : QFrame(isa), johtop_labeli_(new QLabel(this)) {
  setObjectName(QStringLiteral("fcity"));
  asetaTausta(this, varit::kaupunki, Qt::white);
  auto* asettelu = new QGridLayout(this);
  asettelu->setContentsMargins(24, 18, 24, 18);
  asettelu->setSpacing(10);
  for (int i = 0; i < 12; ++i) {
    auto* nappi = new QPushButton(this);
    nappi->setObjectName(QStringLiteral("cityb_%1").arg(i));
    nappi->setMinimumHeight(34);
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit this->nappi(i); });
    cityb_[static_cast<std::size_t>(i)] = nappi;
  }
  // Turn end across the top, the places of the city in two columns below.
  asettelu->addWidget(cityb_[0], 0, 0, 1, 2);
  const std::array<int, 9> paikat = {1, 2, 3, 4, 5, 6, 7, 10, 11};
  for (std::size_t n = 0; n < paikat.size(); ++n) {
    asettelu->addWidget(cityb_[static_cast<std::size_t>(paikat[n])], 1 + static_cast<int>(n / 2),
                        static_cast<int>(n % 2));
  }
  johtop_labeli_->setObjectName(QStringLiteral("johtop_labeli"));
  johtop_labeli_->setWordWrap(true);
  asetaTausta(johtop_labeli_, varit::kaupunki, Qt::white);
  asettelu->addWidget(johtop_labeli_, 7, 0, 1, 2);
  asettelu->setRowStretch(8, 1);
}

void KaupunkiNakyma::nayta(const Naytto& naytto) {
  for (std::size_t i = 0; i < cityb_.size(); ++i) naytaNappi(cityb_[i], naytto.kaupunki.cityb[i]);
  johtop_labeli_->setText(qs(naytto.kaupunki.johtop_labeli));
}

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
  connect(kauppalista_, &QListWidget::currentRowChanged, this, &ListaNakyma::riviValittu);
  connect(kauppalista_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* rivi) { emit riviTuplaklikattu(kauppalista_->row(rivi)); });

  auto* napit = new QGridLayout;
  for (int i = 0; i < 11; ++i) {
    auto* nappi = new QPushButton(this);
    nappi->setObjectName(QStringLiteral("kauppab_%1").arg(i));
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit this->nappi(i); });
    kauppab_[static_cast<std::size_t>(i)] = nappi;
  }
  // Categories in two rows, the bid, pass and leave buttons beneath.
  for (int i = 3; i <= 10; ++i) napit->addWidget(kauppab_[static_cast<std::size_t>(i)], (i - 3) / 4, (i - 3) % 4);
  napit->addWidget(kauppab_[0], 2, 0, 1, 2);
  napit->addWidget(kauppab_[1], 2, 2);
  napit->addWidget(kauppab_[2], 2, 3);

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
  const QSignalBlocker esto(kauppalista_);
  kauppalista_->clear();
  for (const auto& rivi : malli.kauppalista) kauppalista_->addItem(qs(rivi));
  kauppalista_->setCurrentRow(malli.valittu_rivi);
  for (std::size_t i = 0; i < kauppab_.size(); ++i) naytaNappi(kauppab_[i], malli.kauppab[i]);
}

KouluNakyma::KouluNakyma(QWidget* isa) : QFrame(isa), valinnat_(new QVBoxLayout(this)) {
  setObjectName(QStringLiteral("fadv"));
  asetaTausta(this, varit::koulu, Qt::white);
  valinnat_->setContentsMargins(40, 24, 40, 24);
  valinnat_->setSpacing(10);
}

void KouluNakyma::nayta(const Naytto& naytto) {
  const auto& mallit = naytto.koulu.advbutton;
  while (napit_.size() < mallit.size()) {
    const int i = static_cast<int>(napit_.size());
    auto* nappi = new QPushButton(this);
    nappi->setObjectName(QStringLiteral("advbutton_%1").arg(i));
    nappi->setMinimumHeight(34);
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit this->nappi(i); });
    napit_.push_back(nappi);
  }
  // Choices from the top, the way out at the bottom.
  while (QLayoutItem* vanha = valinnat_->takeAt(0)) delete vanha;
  for (std::size_t i = 1; i < napit_.size(); ++i) valinnat_->addWidget(napit_[i]);
  valinnat_->addStretch(1);
  if (!napit_.empty()) valinnat_->addWidget(napit_[0]);
  for (std::size_t i = 0; i < napit_.size(); ++i) {
    if (i < mallit.size()) {
      naytaNappi(napit_[i], mallit[i]);
    } else {
      napit_[i]->hide();
    }
  }
}

}  // namespace ulvera::qt
