#include "ui/qt/dialogit.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/ohje.h"
#include "ui/qt/kuvat.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {

Tekstisivu::Tekstisivu(QWidget* isanta) : QDialog(isanta), label1_(new QLabel(this)) {
  setObjectName(QStringLiteral("battleki"));
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setFont(tasalevea(11.0));
  label1_->setTextFormat(Qt::PlainText);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label1_->setMargin(12);
  asetaTausta(label1_, varit::lista);

  auto* vieritys = new QScrollArea(this);
  vieritys->setWidget(label1_);
  vieritys->setWidgetResizable(true);
  asetaTausta(vieritys, varit::lista);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* asettelu = new QVBoxLayout(this);
  asettelu->addWidget(vieritys, 1);
  asettelu->addWidget(ok, 0, Qt::AlignHCenter);
  resize(800, 560);
}

void Tekstisivu::nayta(const QString& teksti, const QString& otsikko) {
  label1_->setText(teksti);
  setWindowTitle(otsikko);
  // Wide enough for the longest line, as long as the screen allows.
  const QSize tarve = label1_->sizeHint() + QSize(60, 90);
  const QRect ruutu = screen()->availableGeometry();
  resize(std::clamp(tarve.width(), 640, ruutu.width() - 40), std::clamp(tarve.height(), 480, ruutu.height() - 80));
  if (parentWidget() != nullptr) move(parentWidget()->window()->frameGeometry().topLeft());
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
    asettelu->addWidget(nappi);
  }
  asettelu->addStretch(1);
  asetaTausta(this, varit::kaupunki, Qt::white);
}

int Valintaikkuna::kysy(const QString& otsikko, const std::array<std::string, 4>& vaihtoehdot,
                        const QString& viimeinen) {
  setWindowTitle(otsikko);
  napit_[4]->setText(viimeinen);
  for (std::size_t i = 0; i < vaihtoehdot.size(); ++i) {
    napit_[i]->setText(qs(vaihtoehdot[i]));
    napit_[i]->setVisible(!vaihtoehdot[i].empty());
  }
  napit_[0]->setFocus();
  vastaus_ = 5;  // Esc and closing answer "Peruuta"
  exec();
  return vastaus_;
}

Cupikkuna::Cupikkuna(QWidget* isanta) : QDialog(isanta) {
  setObjectName(QStringLiteral("acuppi"));
  auto* asettelu = new QVBoxLayout(this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  asettelu->addStretch(1);
  asettelu->addWidget(ok, 0, Qt::AlignHCenter);
  resize(800, 560);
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
