#include "ui/qt/taistelunakyma.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/vakiot.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {
namespace {

constexpr int ruutu = 40;  // a grid square at normal size, in pixels

QLabel* kuvapaikka(QWidget* isa, const QString& nimi) {
  auto* kuva = new QLabel(isa);
  kuva->setObjectName(nimi);
  kuva->setFixedSize(48, 48);
  kuva->setFrameShape(QFrame::Box);
  asetaTausta(kuva, varit::lomake);
  return kuva;
}

}  // namespace

Areena::Areena(QWidget* isa) : QWidget(isa) {
  setObjectName(QStringLiteral("fbattle"));
  asetaTausta(this, Qt::black);
  setFocusPolicy(Qt::StrongFocus);
}

QSize Areena::sizeHint() const { return {areenan_leveys * ruutu + 16, areenan_korkeus * ruutu + 16}; }
QSize Areena::minimumSizeHint() const { return {areenan_leveys * 28 + 16, areenan_korkeus * 28 + 16}; }

void Areena::paintEvent(QPaintEvent*) {
  QPainter maalari(this);
  maalari.setRenderHint(QPainter::Antialiasing);
  // The grid keeps its squares square and stays centred as the window grows.
  const int sivu = std::min((width() - 16) / areenan_leveys, (height() - 16) / areenan_korkeus);
  const QRect alue((width() - sivu * areenan_leveys) / 2, (height() - sivu * areenan_korkeus) / 2,
                   sivu * areenan_leveys, sivu * areenan_korkeus);
  QLinearGradient hiekka(alue.topLeft(), alue.bottomLeft());
  hiekka.setColorAt(0.0, QColor(196, 170, 120));
  hiekka.setColorAt(1.0, QColor(150, 120, 80));
  maalari.fillRect(alue, hiekka);
  maalari.setPen(QPen(QColor(90, 70, 40, 140), 1));
  for (int x = 0; x <= areenan_leveys; ++x) maalari.drawLine(alue.left() + x * sivu, alue.top(), alue.left() + x * sivu, alue.bottom());
  for (int y = 0; y <= areenan_korkeus; ++y) maalari.drawLine(alue.left(), alue.top() + y * sivu, alue.right(), alue.top() + y * sivu);
}

KomentoNakyma::KomentoNakyma(QWidget* isa)
    : QFrame(isa), battlejoukkueet_(new QLabel(this)), isonappi_(new QPushButton(QStringLiteral("OK"), this)) {
  setObjectName(QStringLiteral("fcommands"));
  asetaTausta(this, varit::komennot, Qt::white);
  battlejoukkueet_->setObjectName(QStringLiteral("battlejoukkueet"));
  battlejoukkueet_->setAlignment(Qt::AlignCenter);
  battlejoukkueet_->setWordWrap(true);
  isonappi_->setObjectName(QStringLiteral("isonappi"));
  isonappi_->hide();
  connect(isonappi_, &QPushButton::clicked, this, &KomentoNakyma::ok);

  const std::array<const char*, 4> ammuntaTekstit = {"Ammu", "", "Pikakierros", "Seuraava"};
  for (int i = 0; i < 4; ++i) {
    auto* nappi = new QPushButton(QString::fromUtf8(ammuntaTekstit[static_cast<std::size_t>(i)]), this);
    nappi->setObjectName(QStringLiteral("shoot_%1").arg(i));
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit ammu(i); });
    shoot_[static_cast<std::size_t>(i)] = nappi;
  }
  shoot_[1]->hide();
  shoot_[3]->hide();  // "Seuraava" has no command

  auto* suuntaruudukko = new QGridLayout;
  const std::array<const char*, 9> nuolet = {"↖", "↑", "↗", "←", "Pass", "→", "↙", "↓", "↘"};
  for (int i = 0; i < 9; ++i) {
    auto* nappi = new QPushButton(QString::fromUtf8(nuolet[static_cast<std::size_t>(i)]), this);
    nappi->setObjectName(QStringLiteral("Suuntanappi_%1").arg(i));
    nappi->setMinimumSize(44, 36);
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit suunta(i); });
    suuntanapit_[static_cast<std::size_t>(i)] = nappi;
    suuntaruudukko->addWidget(nappi, i / 3, i % 3);
  }

  auto* loitsinappi = new QLabel(QStringLiteral("Loitsi"), this);
  loitsinappi->setObjectName(QStringLiteral("loitsinappi"));
  auto* asettelu = new QVBoxLayout(this);
  asettelu->addWidget(battlejoukkueet_);
  asettelu->addWidget(isonappi_);
  asettelu->addWidget(shoot_[0]);
  asettelu->addWidget(shoot_[2]);
  asettelu->addWidget(shoot_[3]);
  asettelu->addLayout(suuntaruudukko);
  asettelu->addWidget(loitsinappi);
  for (int i = 0; i < 4; ++i) {
    auto* nappi = new QPushButton(this);
    nappi->setObjectName(QStringLiteral("casting_%1").arg(i));
    nappi->hide();
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit loitsi(i); });
    casting_[static_cast<std::size_t>(i)] = nappi;
    asettelu->addWidget(nappi);
  }
  asettelu->addStretch(1);
}

TaisteluNakyma::TaisteluNakyma(QWidget* isa)
    : QWidget(isa), areena_(new Areena(this)), komennot_(new KomentoNakyma(this)) {
  auto* asettelu = new QHBoxLayout(this);
  asettelu->setContentsMargins(0, 0, 0, 0);
  asettelu->setSpacing(0);
  asettelu->addWidget(areena_, 1);
  asettelu->addWidget(komennot_, 1);
}

MuodostelmaNakyma::MuodostelmaNakyma(QWidget* isa) : QFrame(isa) {
  setObjectName(QStringLiteral("fosa"));
  asetaTausta(this, varit::muodostelma, Qt::white);
  auto* asettelu = new QVBoxLayout(this);

  std::array<QLabel*, 4> osalabelit{};
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("osalabel_%1").arg(i));
    label->setWordWrap(true);
    osalabelit[static_cast<std::size_t>(i)] = label;
  }
  osalabelit[2]->setText(QStringLiteral("Taistelusta sivuun jääville gladiaattoreille maksetaan vain puolet palkasta."));
  asettelu->addWidget(osalabelit[0]);
  asettelu->addWidget(osalabelit[1]);

  auto* paikat = new QGridLayout;
  for (int i = 0; i < 6; ++i) paikat->addWidget(kuvapaikka(this, QStringLiteral("muoto_%1").arg(i)), i / 3, i % 3);
  asettelu->addLayout(paikat);
  auto* penkki = new QHBoxLayout;
  for (int i = 0; i < 9; ++i) penkki->addWidget(kuvapaikka(this, QStringLiteral("muotit_%1").arg(i)));
  asettelu->addLayout(penkki);
  asettelu->addWidget(osalabelit[2]);
  asettelu->addWidget(osalabelit[3]);

  const std::array<const char*, 4> tekstit = {"Takaisin Päävalikkoon", "Katso vastustajan joukkuetta",
                                              "Tyhjennä muodostelma", "Tee muodostelma automaattisesti"};
  auto* napit = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    auto* nappi = new QPushButton(QString::fromUtf8(tekstit[static_cast<std::size_t>(i)]), this);
    nappi->setObjectName(QStringLiteral("fosa_nappi_%1").arg(i));
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit this->nappi(i); });
    napit->addWidget(nappi, i / 2, i % 2);
  }
  asettelu->addLayout(napit);
  auto* alkaa = new QPushButton(QStringLiteral("Taistelu Alkakoon!"), this);
  alkaa->setObjectName(QStringLiteral("Command1"));
  alkaa->setMinimumHeight(40);
  connect(alkaa, &QPushButton::clicked, this, &MuodostelmaNakyma::taisteluAlkaa);
  asettelu->addWidget(alkaa);
  asettelu->addStretch(1);
}

}  // namespace ulvera::qt
