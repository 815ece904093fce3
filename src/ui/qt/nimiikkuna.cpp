// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/nimiikkuna.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "core/ohjelma.h"
#include "kulku/komennot.h"
#include "ui/naytto.h"
#include "ui/qt/kuvamuisti.h"
#include "ui/qt/kuvat.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {

Kuvapinta::Kuvapinta(const QString& polku, QSize luonnollinen, QWidget* isa, const QString& muistitiedosto)
    : QWidget(isa), polku_(polku), luonnollinen_(luonnollinen), muisti_(muistitiedosto) {
  setMinimumSize(luonnollinen / 3);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

Kuvapinta::~Kuvapinta() = default;

void Kuvapinta::paintEvent(QPaintEvent*) {
  const QSize koko = luonnollinen_.scaled(size(), Qt::KeepAspectRatio);
  const qreal suhde = devicePixelRatioF();
  // Kept apart from the pixmap's own size, which a fractional ratio rounds.
  if (koko != koko_ || suhde != suhde_) {
    koko_ = koko;
    suhde_ = suhde;
    valmista();
  }
  if (kuva_.isNull()) return;
  QPainter maalari(this);
  const QRect paikka(QPoint((width() - koko.width()) / 2, (height() - koko.height()) / 2), koko);
  // A picture of the last size stands in, stretched, until the new one is rendered.
  maalari.setRenderHint(QPainter::SmoothPixmapTransform);
  maalari.drawPixmap(paikka, kuva_);
}

// The picture for the size just taken: from the cache file when it holds it, else
// rendered once this frame is on screen, so the window never waits for its art.
void Kuvapinta::valmista() {
  if (!muisti_.isEmpty()) {
    QFile svg(polku_);
    avain_ = svg.open(QIODevice::ReadOnly) ? kuvanAvain(svg.readAll(), koko_, suhde_) : QByteArray{};
    if (std::optional<QImage> kuva = lueMuistista(muisti_, avain_, suhde_)) {
      kuva_ = QPixmap::fromImage(std::move(*kuva));
      muisti_.clear();
      return;
    }
  }
  if (std::exchange(piirtoTulossa_, true)) return;
  QTimer::singleShot(0, this, &Kuvapinta::piirraTulossaOleva);
}

// Only the first picture goes into the cache file: that is the size every start
// opens at, while a resize would only write files nobody reads.
void Kuvapinta::piirraTulossaOleva() {
  piirtoTulossa_ = false;
  kuva_ = piirra(piirtaja(), koko_, suhde_);
  if (!muisti_.isEmpty() && !avain_.isEmpty()) tallennaMuistiin(muisti_, avain_, kuva_.toImage());
  muisti_.clear();
  update();
}

QSvgRenderer& Kuvapinta::piirtaja() {
  if (!piirtaja_) piirtaja_ = std::make_unique<QSvgRenderer>(polku_);
  return *piirtaja_;
}

NimiIkkuna::NimiIkkuna(QWidget* isa) : QWidget(isa) {
  setObjectName(QStringLiteral("Ulvera4"));
  setWindowTitle(qs(ikkunanOtsikko()));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  asetaTausta(this, QColor(24, 16, 40), Qt::white);

  auto* picture1 = new Kuvapinta(QStringLiteral(":/kuvat/otsikko/vasen.svg"), {293, 502}, this,
                                 muistitiedosto(QStringLiteral("otsikko-vasen.kuva")));
  picture1->setObjectName(QStringLiteral("Picture1"));
  auto* picture2 = new Kuvapinta(QStringLiteral(":/kuvat/otsikko/oikea.svg"), {251, 513}, this,
                                 muistitiedosto(QStringLiteral("otsikko-oikea.kuva")));
  picture2->setObjectName(QStringLiteral("Picture2"));

  auto* label1 = new QLabel(qs(ohjelmanOtsikko()), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setFont(kommenttifontti(36));
  label1->setAlignment(Qt::AlignCenter);
  asetaTausta(label1, QColor(24, 16, 40), QColor(255, 210, 120));

  const std::array<const char*, 3> tekstit = {"Aloita uusi peli", "Avaa talletettu peli", "Poistu pelistä"};
  auto* keski = new QVBoxLayout;
  keski->addStretch(2);
  keski->addWidget(label1);
  keski->addStretch(1);
  const auto lisaaNappi = [this, keski](const QString& teksti, const QString& nimi, int i) {
    auto* nappi = new QPushButton(teksti, this);
    nappi->setObjectName(nimi);
    nappi->setMinimumSize(220, 40);
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit this->nappi(i); });
    keski->addWidget(nappi, 0, Qt::AlignHCenter);
    return nappi;
  };
  // "Jatka" and the line under it take their texts and visibility from the model
  // when the window is drawn.
  jatka_ = lisaaNappi(QString{}, QStringLiteral("Command2_jatka"), static_cast<int>(NimiIkkunanNappi::Jatka));
  jatka_->hide();
  jatkettava_ = new QLabel(this);
  jatkettava_->setObjectName(QStringLiteral("Jatkettava"));
  jatkettava_->setAlignment(Qt::AlignCenter);
  jatkettava_->setWordWrap(true);
  jatkettava_->setFont(kommenttifontti(12));
  jatkettava_->hide();
  keski->addWidget(jatkettava_);
  keski->addSpacing(8);
  for (int i = 0; i < 3; ++i) {
    command2_[static_cast<std::size_t>(i)] =
        lisaaNappi(QString::fromUtf8(tekstit[static_cast<std::size_t>(i)]), QStringLiteral("Command2_%1").arg(i), i);
    keski->addSpacing(8);
  }
  keski->addStretch(2);

  auto* asettelu = new QHBoxLayout(this);
  asettelu->addWidget(picture1, 3);
  asettelu->addLayout(keski, 3);
  asettelu->addWidget(picture2, 3);
  asetaOletus(command2_[0]);
  resize(1000, 690);
}

void NimiIkkuna::paivita(const Naytto& naytto) {
  const Nappi& jatka = naytto.nimiikkuna.jatka;
  const bool muuttui = jatka_->isVisibleTo(this) != jatka.nakyva;
  naytaNappi(jatka_, jatka);
  jatkettava_->setText(qs(naytto.nimiikkuna.jatkettava));
  jatkettava_->setVisible(jatka.nakyva && !naytto.nimiikkuna.jatkettava.empty());
  // Only a change of the offer moves the default: a redraw leaves the player's focus be.
  if (muuttui) asetaOletus(jatka.nakyva ? jatka_ : command2_[0]);
}

void NimiIkkuna::asetaOletus(QPushButton* oletus) {
  jatka_->setDefault(oletus == jatka_);
  for (QPushButton* nappi : command2_) nappi->setDefault(oletus == nappi);
  oletus->setFocus();
}

}  // namespace ulvera::qt
