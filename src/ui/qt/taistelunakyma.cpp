#include "ui/qt/taistelunakyma.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

#include "core/vakiot.h"
#include "ui/qt/kuvat.h"
#include "ui/qt/muistikirjaimet.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {
namespace {

constexpr int ruutu_px = 44;  // a grid square at normal size, in pixels
const QColor kursorivari{0, 230, 255};

int puoli(int f) { return f / muodostelmapaikkoja; }

}  // namespace

Areena::Areena(QWidget* isa) : QWidget(isa) {
  setObjectName(QStringLiteral("fbattle"));
  asetaTausta(this, Qt::black);
  setFocusPolicy(Qt::StrongFocus);
  for (std::size_t f = 0; f < ajastimet_.size(); ++f) {
    auto* ajastin = new QTimer(this);
    ajastin->setSingleShot(true);
    ajastin->setInterval(3200);
    connect(ajastin, &QTimer::timeout, this, [this, f] {
      piilotettu_[f] = true;
      update();
    });
    ajastimet_[f] = ajastin;
  }
}

QSize Areena::sizeHint() const { return {areenan_leveys * ruutu_px + 16, areenan_korkeus * ruutu_px + 16}; }
QSize Areena::minimumSizeHint() const { return {areenan_leveys * 28 + 16, areenan_korkeus * 28 + 16}; }

// The grid keeps its squares square and stays centred as the window grows.
QRect Areena::ruudukko() const {
  const int sivu = std::max(1, std::min((width() - 16) / areenan_leveys, (height() - 16) / areenan_korkeus));
  return {(width() - sivu * areenan_leveys) / 2, (height() - sivu * areenan_korkeus) / 2, sivu * areenan_leveys,
          sivu * areenan_korkeus};
}

QRect Areena::ruutu(int x, int y) const {
  const QRect alue = ruudukko();
  const int sivu = alue.width() / areenan_leveys;
  return {alue.left() + x * sivu, alue.top() + y * sivu, sivu, sivu};
}

void Areena::ajastaPiilotus(std::size_t f) {
  const Efektikuva& ef = malli_.ef[f];
  if (ef.naytetty == nahdyt_[f]) return;
  nahdyt_[f] = ef.naytetty;
  piilotettu_[f] = false;
  if (ef.ohimeneva) {
    ajastimet_[f]->start();
  } else {
    ajastimet_[f]->stop();
  }
}

void Areena::nayta(const Areenamalli& malli, bool kohteenValinta) {
  malli_ = malli;
  for (std::size_t f = 0; f < malli_.ef.size(); ++f) ajastaPiilotus(f);
  if (!kohteenValinta) {
    kursori_ = -1;
  } else if (kursori_ < 0 || !malli_.se[static_cast<std::size_t>(kursori_)].nakyva) {
    kursori_ = alkukohde();
  }
  update();
}

// The cursor starts on the first standing figure across from the actor, as a shot
// or an attack spell most often goes there; the arrows reach every other figure.
int Areena::alkukohde() const {
  int toimija = -1;
  for (std::size_t f = 0; f < malli_.se.size(); ++f) {
    if (malli_.se[f].nakyva && malli_.se[f].kehys) toimija = static_cast<int>(f);
  }
  int paras = -1;
  int parasArvo = 3;
  for (std::size_t f = 0; f < malli_.se.size(); ++f) {
    const Hahmokuva& se = malli_.se[f];
    if (!se.nakyva) continue;
    const int i = static_cast<int>(f);
    const bool pystyssa = !se.makaa && i != toimija;
    const int arvo = pystyssa && (toimija < 0 || puoli(i) != puoli(toimija)) ? 0 : pystyssa ? 1 : 2;
    if (arvo < parasArvo) {
      paras = i;
      parasArvo = arvo;
    }
  }
  return paras;
}

// The nearest figure in the arrow's direction, a sideways step counting double.
// With none that way the cursor goes to the next figure in order (the previous one
// for left and up), so the arrows reach every figure.
int Areena::naapuri(int dx, int dy) const {
  const Hahmokuva& nyt = malli_.se[static_cast<std::size_t>(kursori_)];
  int paras = -1;
  int parasMatka = 0;
  for (std::size_t f = 0; f < malli_.se.size(); ++f) {
    const Hahmokuva& se = malli_.se[f];
    if (!se.nakyva || static_cast<int>(f) == kursori_) continue;
    const int ex = se.x - nyt.x;
    const int ey = se.y - nyt.y;
    const int eteen = ex * dx + ey * dy;
    if (eteen <= 0) continue;
    const int matka = eteen + 2 * std::abs(ex * dy - ey * dx);
    if (paras < 0 || matka < parasMatka) {
      paras = static_cast<int>(f);
      parasMatka = matka;
    }
  }
  if (paras >= 0) return paras;
  const int askel = dx + dy;
  const int n = static_cast<int>(malli_.se.size());
  for (int i = 1; i < n; ++i) {
    const int f = ((kursori_ + askel * i) % n + n) % n;
    if (malli_.se[static_cast<std::size_t>(f)].nakyva) return f;
  }
  return kursori_;
}

void Areena::keyPressEvent(QKeyEvent* tapahtuma) {
  if (kursori_ < 0) return QWidget::keyPressEvent(tapahtuma);
  int dx = 0;
  int dy = 0;
  switch (tapahtuma->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      emit hahmoaKlikattu(kursori_);
      return;
    default:
      return QWidget::keyPressEvent(tapahtuma);
  }
  kursori_ = naapuri(dx, dy);
  update();
}

void Areena::paintEvent(QPaintEvent*) {
  QPainter maalari(this);
  maalari.setRenderHint(QPainter::Antialiasing);
  const QRect alue = ruudukko();
  const qreal suhde = devicePixelRatioF();
  maalari.drawPixmap(alue, piirra(areenakuva(malli_.tausta), alue.size(), suhde));
  maalari.setPen(QPen(QColor(255, 255, 255, 60), 1));
  for (int x = 0; x <= areenan_leveys; ++x) maalari.drawLine(ruutu(x, 0).topLeft(), ruutu(x, areenan_korkeus).topLeft());
  for (int y = 0; y <= areenan_korkeus; ++y) maalari.drawLine(ruutu(0, y).topLeft(), ruutu(areenan_leveys, y).topLeft());
  for (std::size_t f = 0; f < malli_.se.size(); ++f) {
    const Hahmokuva& se = malli_.se[f];
    if (!se.nakyva) continue;
    const QRect paikka = ruutu(se.x, se.y).adjusted(2, 2, -2, -2);
    maalari.setOpacity(se.makaa ? 0.45 : 1.0);
    maalari.drawPixmap(paikka, piirra(rotukuva(se.rotu), paikka.size(), suhde));
    maalari.setOpacity(1.0);
    if (se.kehys) {
      maalari.setPen(QPen(QColor(255, 230, 60), 3));
      maalari.drawRect(paikka.adjusted(-1, -1, 1, 1));
    }
    const Efektikuva& ef = malli_.ef[f];
    if (ef.nakyva && !piilotettu_[f]) {
      const QString kuva = ef.sarja == Efektikuva::Sarja::Loitsuef ? loitsukuva(ef.kuva) : efektikuva(ef.kuva);
      const QRect paalla = paikka.adjusted(paikka.width() / 6, paikka.height() / 6, -paikka.width() / 6, -paikka.height() / 6);
      maalari.drawPixmap(paalla, piirra(kuva, paalla.size(), suhde));
    }
  }
  if (kursori_ >= 0) {
    const Hahmokuva& se = malli_.se[static_cast<std::size_t>(kursori_)];
    maalari.setPen(QPen(kursorivari, 3, Qt::DashLine));
    maalari.drawRect(ruutu(se.x, se.y).adjusted(1, 1, -1, -1));
  }
  if (hasFocus()) {
    maalari.setPen(QPen(palette().color(QPalette::Highlight), 2));
    maalari.drawRect(alue.adjusted(-3, -3, 2, 2));
  }
}

void Areena::mousePressEvent(QMouseEvent* tapahtuma) {
  if (tapahtuma->button() != Qt::LeftButton) return;
  for (std::size_t f = 0; f < malli_.se.size(); ++f) {
    const Hahmokuva& se = malli_.se[f];
    if (se.nakyva && ruutu(se.x, se.y).contains(tapahtuma->position().toPoint())) {
      emit hahmoaKlikattu(static_cast<int>(f));
      return;
    }
  }
}

KomentoNakyma::KomentoNakyma(QWidget* isa)
    : QFrame(isa),
      battlejoukkueet_(new QLabel(this)),
      isonappi_(new QPushButton(QStringLiteral("OK"), this)),
      loitsinappi_(nullptr) {
  setObjectName(QStringLiteral("fcommands"));
  asetaTausta(this, varit::komennot, Qt::white);
  kirkasKohdistus(this);
  battlejoukkueet_->setObjectName(QStringLiteral("battlejoukkueet"));
  battlejoukkueet_->setAlignment(Qt::AlignCenter);
  battlejoukkueet_->setWordWrap(true);
  isonappi_->setObjectName(QStringLiteral("isonappi"));
  isonappi_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  QFont isoFontti = isonappi_->font();
  isoFontti.setPointSizeF(isoFontti.pointSizeF() * 2.5);
  isoFontti.setBold(true);
  isonappi_->setFont(isoFontti);
  isonappi_->hide();
  isonappi_->setAutoDefault(true);
  connect(isonappi_, &QPushButton::clicked, this, &KomentoNakyma::ok);

  const std::array<const char*, 4> ammuntaTekstit = {"Ammu", "", "Pikakierros", "Seuraava"};
  for (int i = 0; i < 4; ++i) {
    auto* nappi = new QPushButton(QString::fromUtf8(ammuntaTekstit[static_cast<std::size_t>(i)]), this);
    nappi->setObjectName(QStringLiteral("shoot_%1").arg(i));
    nappi->setAutoDefault(true);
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
    nappi->setAutoDefault(true);
    nappi->setMinimumSize(44, 36);
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit suunta(i); });
    suuntanapit_[static_cast<std::size_t>(i)] = nappi;
    suuntaruudukko->addWidget(nappi, i / 3, i % 3);
  }

  loitsinappi_ = new QLabel(QStringLiteral("Loitsi"), this);
  loitsinappi_->setObjectName(QStringLiteral("loitsinappi"));
  auto* asettelu = new QVBoxLayout(this);
  asettelu->addWidget(battlejoukkueet_);
  asettelu->addWidget(isonappi_, 10);
  asettelu->addWidget(shoot_[0]);
  asettelu->addWidget(shoot_[2]);
  asettelu->addWidget(shoot_[3]);
  asettelu->addLayout(suuntaruudukko);
  asettelu->addWidget(loitsinappi_);
  for (int i = 0; i < 4; ++i) {
    auto* nappi = new QPushButton(this);
    nappi->setObjectName(QStringLiteral("casting_%1").arg(i));
    nappi->setAutoDefault(true);
    nappi->hide();
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit loitsi(i); });
    casting_[static_cast<std::size_t>(i)] = nappi;
    asettelu->addWidget(nappi);
  }
  asettelu->addStretch(1);
}

void KomentoNakyma::nayta(const Komentopaneeli& malli) {
  battlejoukkueet_->setText(qs(malli.battlejoukkueet));
  naytaNappi(isonappi_, malli.isonappi);
  // The big OK covers the whole panel: while it waits, no other command can be given.
  const bool komennot = !malli.isonappi.nakyva;
  for (std::size_t i = 0; i < shoot_.size(); ++i) {
    naytaNappi(shoot_[i], malli.shoot[i]);
    shoot_[i]->setVisible(komennot && malli.shoot[i].nakyva);
  }
  for (std::size_t i = 0; i < suuntanapit_.size(); ++i) {
    // The pad keeps its arrows; the model says only what is enabled and shown.
    suuntanapit_[i]->setEnabled(malli.suuntanappi[i].kaytossa);
    suuntanapit_[i]->setVisible(komennot && malli.suuntanappi[i].nakyva);
  }
  loitsinappi_->setVisible(komennot && malli.loitsinappi.nakyva);
  for (std::size_t i = 0; i < casting_.size(); ++i) {
    naytaNappi(casting_[i], malli.casting[i]);
    casting_[i]->setVisible(komennot && malli.casting[i].nakyva);
  }
  // Shooting, the quick round and the spells get Alt-letters; the pad has the arrows.
  merkitseMuistikirjaimet(std::array<QPushButton*, 6>{shoot_[0], shoot_[2], casting_[0], casting_[1], casting_[2],
                                                      casting_[3]},
                          valikkopalkinKirjaimet());
}

QWidget* KomentoNakyma::odottavaOk() const { return isonappi_->isHidden() ? nullptr : isonappi_; }

QWidget* TaisteluNakyma::kohdistettava() const {
  if (QWidget* ok = komennot_->odottavaOk()) return ok;
  return areena_;
}

void TaisteluNakyma::nayta(const Naytto& naytto) {
  areena_->nayta(naytto.areena, valitaanKohdetta(naytto.koodi));
  komennot_->nayta(naytto.komennot);
}

TaisteluNakyma::TaisteluNakyma(QWidget* isa)
    : QWidget(isa), areena_(new Areena(this)), komennot_(new KomentoNakyma(this)) {
  auto* asettelu = new QHBoxLayout(this);
  asettelu->setContentsMargins(0, 0, 0, 0);
  asettelu->setSpacing(0);
  asettelu->addWidget(areena_, 1);
  asettelu->addWidget(komennot_, 1);
}

}  // namespace ulvera::qt
