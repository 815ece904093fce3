#include "ui/qt/muodostelmanakyma.h"

#include <QApplication>
#include <QDrag>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt/kuvat.h"
#include "ui/qt/muistikirjaimet.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {
namespace {

const QString tunnisteMime = QStringLiteral("application/x-ulvera-muodostelma");
constexpr int ensimmainen_paikka = 11;
const QColor valintavari{255, 215, 0};  // the keyboard's chosen gladiator

QLabel* teksti(QWidget* isa, const QString& nimi) {
  auto* label = new QLabel(isa);
  label->setObjectName(nimi);
  label->setWordWrap(true);
  return label;
}

}  // namespace

Muodostelmaruutu::Muodostelmaruutu(int tunniste, QWidget* isa) : QWidget(isa), tunniste_(tunniste) {
  setAcceptDrops(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedSize(56, 56);
}

void Muodostelmaruutu::nayta(const Muodostelmakuva& malli) {
  malli_ = malli;
  setCursor(malli.kaytossa && !malli.tyhja ? Qt::OpenHandCursor : Qt::ArrowCursor);
  update();
}

void Muodostelmaruutu::paintEvent(QPaintEvent*) {
  QPainter maalari(this);
  maalari.setRenderHint(QPainter::Antialiasing);
  const QRect alue = rect().adjusted(1, 1, -1, -1);
  maalari.fillRect(alue, varit::lomake);
  const QString kuva = malli_.tyhja ? tyhjaPaikkakuva() : rotukuva(malli_.rotu);
  maalari.setOpacity(malli_.tyhja || malli_.kaytossa || malli_.ruksi ? 1.0 : 0.5);
  maalari.drawPixmap(alue.adjusted(3, 3, -3, -3), piirra(kuva, alue.adjusted(3, 3, -3, -3).size(), devicePixelRatioF()));
  maalari.setOpacity(1.0);
  if (malli_.ruksi) {
    maalari.setPen(QPen(Qt::red, 3));
    maalari.drawLine(alue.topLeft() + QPoint(4, 4), alue.bottomRight() - QPoint(4, 4));
    maalari.drawLine(alue.bottomLeft() + QPoint(4, -4), alue.topRight() + QPoint(-4, 4));
  }
  maalari.setPen(QPen(QColor(255, 255, 255, 120), 1));
  maalari.drawRect(alue);
  if (malli_.kohdistettu) {
    maalari.setPen(QPen(valintavari, 3));
    maalari.drawRect(rect().adjusted(1, 1, -2, -2));
  }
}

void Muodostelmaruutu::mousePressEvent(QMouseEvent* tapahtuma) {
  if (tapahtuma->button() == Qt::LeftButton) painettu_ = tapahtuma->position().toPoint();
}

void Muodostelmaruutu::mouseMoveEvent(QMouseEvent* tapahtuma) {
  if (!(tapahtuma->buttons() & Qt::LeftButton) || malli_.tyhja || !malli_.kaytossa) return;
  if ((tapahtuma->position().toPoint() - painettu_).manhattanLength() < QApplication::startDragDistance()) return;
  auto* tiedot = new QMimeData;
  tiedot->setData(tunnisteMime, QByteArray::number(tunniste_));
  auto* raahaus = new QDrag(this);
  raahaus->setMimeData(tiedot);
  raahaus->setPixmap(piirra(rotukuva(malli_.rotu), {40, 40}, devicePixelRatioF()));
  raahaus->setHotSpot({20, 20});
  raahaus->exec(Qt::MoveAction);
}

void Muodostelmaruutu::dragEnterEvent(QDragEnterEvent* tapahtuma) {
  if (tapahtuma->mimeData()->hasFormat(tunnisteMime)) tapahtuma->acceptProposedAction();
}

void Muodostelmaruutu::dropEvent(QDropEvent* tapahtuma) {
  bool luku = false;
  const int lahde = tapahtuma->mimeData()->data(tunnisteMime).toInt(&luku);
  if (!luku) return;
  tapahtuma->acceptProposedAction();
  emit pudotettu(tunniste_, lahde);
}

MuodostelmaNakyma::MuodostelmaNakyma(QWidget* isa) : QFrame(isa), command1_(new QPushButton(this)) {
  setObjectName(QStringLiteral("fosa"));
  asetaTausta(this, varit::muodostelma, Qt::white);
  for (int i = 0; i < 4; ++i) osalabel_[static_cast<std::size_t>(i)] = teksti(this, QStringLiteral("osalabel_%1").arg(i));
  QFont iso = osalabel_[0]->font();
  iso.setBold(true);
  iso.setPointSizeF(iso.pointSizeF() * 1.2);
  osalabel_[0]->setFont(iso);
  osalabel_[1]->setFont(iso);

  // Two rows of three, the front row on top with the enemy beyond it.
  auto* paikat = new QGridLayout;
  paikat->setSpacing(8);
  for (int k = 0; k < 6; ++k) {
    auto* ruutu = new Muodostelmaruutu(ensimmainen_paikka + k, this);
    ruutu->setObjectName(QStringLiteral("muoto_%1").arg(k));
    connect(ruutu, &Muodostelmaruutu::pudotettu, this, [this](int kohde, int lahde) {
      emit paikalle(kohde - ensimmainen_paikka + 1, lahde);
    });
    muoto_[static_cast<std::size_t>(k)] = ruutu;
    paikat->addWidget(ruutu, k / 3, k % 3);
  }
  auto* suunta = new QLabel(QStringLiteral("↑ ↑ ↑"), this);
  suunta->setAlignment(Qt::AlignCenter);
  auto* penkki = new QHBoxLayout;
  penkki->setSpacing(4);
  for (int i = 0; i < 9; ++i) {
    auto* ruutu = new Muodostelmaruutu(i + 1, this);
    ruutu->setObjectName(QStringLiteral("muotit_%1").arg(i));
    connect(ruutu, &Muodostelmaruutu::pudotettu, this, [this](int, int lahde) { emit penkille(lahde); });
    muotit_[static_cast<std::size_t>(i)] = ruutu;
    penkki->addWidget(ruutu);
  }
  penkki->addStretch(1);

  auto* napit = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    auto* nappi = new QPushButton(this);
    nappi->setObjectName(QStringLiteral("fosa_nappi_%1").arg(i));
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit this->nappi(i); });
    fosa_nappi_[static_cast<std::size_t>(i)] = nappi;
    napit->addWidget(nappi, i / 2, i % 2);
  }
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setMinimumHeight(40);
  // Enter presses the focused button, as Space does; the panel opens with it on Command1.
  for (QPushButton* nappi : fosa_nappi_) nappi->setAutoDefault(true);
  command1_->setAutoDefault(true);
  connect(command1_, &QPushButton::clicked, this, &MuodostelmaNakyma::taisteluAlkaa);

  auto* asettelu = new QVBoxLayout(this);
  asettelu->setContentsMargins(16, 12, 16, 12);
  asettelu->addWidget(osalabel_[0]);
  asettelu->addWidget(osalabel_[1]);
  asettelu->addWidget(suunta);
  auto* keskelle = new QHBoxLayout;
  keskelle->addStretch(1);
  keskelle->addLayout(paikat);
  keskelle->addStretch(1);
  asettelu->addLayout(keskelle);
  asettelu->addSpacing(10);
  asettelu->addLayout(penkki);
  asettelu->addWidget(osalabel_[2]);
  asettelu->addWidget(osalabel_[3]);
  asettelu->addStretch(1);
  asettelu->addLayout(napit);
  asettelu->addWidget(command1_);
}

void MuodostelmaNakyma::nayta(const Muodostelmapaneeli& malli) {
  for (std::size_t k = 0; k < muoto_.size(); ++k) muoto_[k]->nayta(malli.muoto[k]);
  for (std::size_t i = 0; i < muotit_.size(); ++i) muotit_[i]->nayta(malli.muotit[i]);
  for (std::size_t i = 0; i < fosa_nappi_.size(); ++i) naytaNappi(fosa_nappi_[i], malli.fosa_nappi[i]);
  naytaNappi(command1_, malli.command1);
  merkitseMuistikirjaimet(std::array<QPushButton*, 5>{fosa_nappi_[0], fosa_nappi_[1], fosa_nappi_[2], fosa_nappi_[3],
                                                      command1_},
                          valikkopalkinKirjaimet());
  for (std::size_t i = 0; i < osalabel_.size(); ++i) {
    osalabel_[i]->setText(qs(malli.osalabel[i].teksti));
    osalabel_[i]->setVisible(malli.osalabel[i].nakyva);
  }
}

// "Taistelu Alkakoon!" takes the focus as the panel opens, so Enter or Space presses it;
// its focus frame shows from the start, not only after the first Tab.
void MuodostelmaNakyma::showEvent(QShowEvent* tapahtuma) {
  QFrame::showEvent(tapahtuma);
  command1_->setFocus(Qt::OtherFocusReason);
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace ulvera::qt
