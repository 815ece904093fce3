// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "ui/qt/rivittyva.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {
namespace {

// The drag carries the source picture's tag as decimal text under this format. dragEnterEvent
// refuses any drag without it, and dropEvent reads the tag back with toInt.
const QString tunnisteMime = QStringLiteral("application/x-ulvera-muodostelma");
// Tags from 11 up are the six places and 1..9 are the bench, so the two ranges never meet. A
// place's shown number and signalled place are the tag minus 11 plus 1, so tag 13 is place 3.
constexpr int ensimmainen_paikka = 11;
const QColor valintavari{255, 215, 0};  // the chosen gladiator
const QColor ohjevari{255, 236, 170};
// fosa_nappi(0..3) and Command1; each in every caption its button carries, none of the
// menu bar's letters.
constexpr QStringView kirjaimet = u"snhml";

// The label is parented to `isa`, so Qt deletes it with the panel. The object name is what later
// code and styles can find it by.
QLabel* teksti(QWidget* isa, const QString& nimi) {
  auto* label = new Rivittyva(isa);
  label->setObjectName(nimi);
  return label;
}

}  // namespace

// Every picture is fixed at 56×56 whatever the layout offers, and every picture accepts drops.
// Deciding whether a drop means anything is left to whoever receives pudotettu.
Muodostelmaruutu::Muodostelmaruutu(int tunniste, Kuvavarasto& kuvat, QWidget* isa)
    : QWidget(isa), tunniste_(tunniste), kuvat_(kuvat) {
  setAcceptDrops(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedSize(56, 56);
}

// The cursor is an open hand for an occupied picture in use, which can be dragged. It is a
// pointing hand for any place and for an occupied bench picture. An arrow is left only for an
// empty bench picture.
void Muodostelmaruutu::nayta(const Muodostelmakuva& malli, bool nostettu) {
  malli_ = malli;
  nostettu_ = nostettu;
  if (malli.kaytossa && !malli.tyhja) {
    setCursor(Qt::OpenHandCursor);
  } else {
    setCursor(paikka() || !malli.tyhja ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  update();
}

bool Muodostelmaruutu::paikka() const { return tunniste_ >= ensimmainen_paikka; }

// A place shows its number (the key that puts the chosen one there); a bench picture
// of one who stands on a place shows that place's number in a gold badge.
void Muodostelmaruutu::piirraMerkki(QPainter& maalari, const QRect& alue) const {
  // The place number and the bench badge share this bold 12-pixel font.
  QFont fontti = maalari.font();
  fontti.setBold(true);
  fontti.setPixelSize(12);
  maalari.setFont(fontti);
  if (paikka()) {
    // A dark shadow keeps the number readable on a light portrait too.
    const QRect kulma(alue.left() + 3, alue.bottom() - 16, 14, 14);
    const QString numero = QString::number(tunniste_ - ensimmainen_paikka + 1);
    maalari.setPen(QColor(0, 0, 0, 180));
    maalari.drawText(kulma.translated(1, 1), Qt::AlignCenter, numero);
    maalari.setPen(QColor(255, 255, 255, 220));
    maalari.drawText(kulma, Qt::AlignCenter, numero);
    return;
  }
  // sijoitettu is the place number a bench gladiator stands on; 0 or less draws no badge. The
  // badge is an 18-pixel gold circle in the top right corner.
  if (malli_.sijoitettu < 1) return;
  const QRect merkki(alue.right() - 18, alue.top() + 1, 18, 18);
  maalari.setPen(QPen(Qt::black, 1));
  maalari.setBrush(valintavari);
  maalari.drawEllipse(merkki);
  maalari.drawText(merkki, Qt::AlignCenter, QString::number(malli_.sijoitettu));
  // Resetting the brush matters because the focus frame is drawn after this with drawRect, which
  // would otherwise fill the picture gold.
  maalari.setBrush(Qt::NoBrush);
}

void Muodostelmaruutu::paintEvent(QPaintEvent*) {
  QPainter maalari(this);
  maalari.setRenderHint(QPainter::Antialiasing);
  const QRect alue = rect().adjusted(1, 1, -1, -1);
  maalari.fillRect(alue, varit::lomake);
  const QString kuva = malli_.tyhja ? tyhjaPaikkakuva() : rotukuva(malli_.rotu);
  // Those already on a place are dimmed on the bench, so the ones still free stand out.
  const qreal himmennys = malli_.sijoitettu > 0 ? 0.35 : 0.5;
  // Full opacity goes to an empty picture, to an in-use gladiator on no place, and to a crossed
  // one. Everyone else is dimmed. For example, a bench gladiator standing on place 2 draws at
  // 0.35, and one neither in use nor placed draws at 0.5.
  maalari.setOpacity(malli_.tyhja || (malli_.kaytossa && malli_.sijoitettu == 0) || malli_.ruksi ? 1.0 : himmennys);
  const QRect kuvanAlue = alue.adjusted(3, 3, -3, -3);
  // The picture is requested at the widget's device pixel ratio, so it stays sharp on high-density
  // screens.
  maalari.drawPixmap(kuvanAlue, kuvat_.kuva(kuva, kuvanAlue.size(), devicePixelRatioF()));
  maalari.setOpacity(1.0);
  if (malli_.ruksi) {
    maalari.setPen(QPen(Qt::red, 3));
    maalari.drawLine(alue.topLeft() + QPoint(4, 4), alue.bottomRight() - QPoint(4, 4));
    maalari.drawLine(alue.bottomLeft() + QPoint(4, -4), alue.topRight() + QPoint(-4, 4));
  }
  maalari.setPen(QPen(QColor(255, 255, 255, 120), 1));
  maalari.drawRect(alue);
  // While one is picked up, the empty places wait for the click that puts him there.
  if (nostettu_ && paikka() && malli_.tyhja) {
    maalari.setPen(QPen(valintavari, 2, Qt::DashLine));
    maalari.drawRect(alue.adjusted(2, 2, -2, -2));
  }
  piirraMerkki(maalari, alue);
  // The focus frame is drawn last, over the badge and the dashes. Its width is 5 while someone is
  // picked up and 3 otherwise. The inset of half the width keeps the stroke inside the widget:
  // width 5 gives adjusted(2, 2, -3, -3).
  if (malli_.kohdistettu) {
    const int leveys = nostettu_ ? 5 : 3;
    maalari.setPen(QPen(valintavari, leveys));
    maalari.drawRect(rect().adjusted(leveys / 2, leveys / 2, -(leveys + 1) / 2, -(leveys + 1) / 2));
  }
}

// Only a left press records where it began and arms the click.
void Muodostelmaruutu::mousePressEvent(QMouseEvent* tapahtuma) {
  if (tapahtuma->button() != Qt::LeftButton) return;
  painettu_ = tapahtuma->position().toPoint();
  napsautus_ = true;
}

void Muodostelmaruutu::mouseReleaseEvent(QMouseEvent* tapahtuma) {
  // A click needs a left release, inside the picture, after a press here that did not turn into a
  // drag.
  const bool napsautus = napsautus_ && tapahtuma->button() == Qt::LeftButton && rect().contains(tapahtuma->position().toPoint());
  napsautus_ = false;
  if (napsautus) emit napsautettu(tunniste_);
}

void Muodostelmaruutu::mouseMoveEvent(QMouseEvent* tapahtuma) {
  // Only an occupied picture in use can be dragged. The drag starts once the pointer has moved the
  // platform's drag distance (manhattan) from the press point.
  if (!(tapahtuma->buttons() & Qt::LeftButton) || malli_.tyhja || !malli_.kaytossa) return;
  if ((tapahtuma->position().toPoint() - painettu_).manhattanLength() < QApplication::startDragDistance()) return;
  napsautus_ = false;  // a drag, not a click
  auto* tiedot = new QMimeData;
  tiedot->setData(tunnisteMime, QByteArray::number(tunniste_));
  auto* raahaus = new QDrag(this);
  raahaus->setMimeData(tiedot);
  raahaus->setPixmap(kuvat_.kuva(rotukuva(malli_.rotu), {40, 40}, devicePixelRatioF()));
  raahaus->setHotSpot({20, 20});
  // exec runs the drag to its end. The 40-pixel drag image is held by its centre.
  raahaus->exec(Qt::MoveAction);
}

void Muodostelmaruutu::dragEnterEvent(QDragEnterEvent* tapahtuma) {
  if (tapahtuma->mimeData()->hasFormat(tunnisteMime)) tapahtuma->acceptProposedAction();
}

void Muodostelmaruutu::dropEvent(QDropEvent* tapahtuma) {
  bool luku = false;
  // A payload that is not a number is ignored and the drop is left unaccepted. Otherwise the
  // receiver gets both this picture's tag and the source tag, and decides what the move means.
  const int lahde = tapahtuma->mimeData()->data(tunnisteMime).toInt(&luku);
  if (!luku) return;
  tapahtuma->acceptProposedAction();
  emit pudotettu(tunniste_, lahde);
}

MuodostelmaNakyma::MuodostelmaNakyma(Kuvavarasto& kuvat, QWidget* isa)
    : QFrame(isa),
      command1_(new QPushButton(this)),
      penkki_(new QWidget(this)),
      ohje_(teksti(this, QStringLiteral("ohje"))),
      kuvat_(kuvat) {
  setObjectName(QStringLiteral("fosa"));
  asetaTausta(this, varit::muodostelma, Qt::white);
  // Of the four labels, only the first two become bold and 1.2 times larger.
  for (int i = 0; i < 4; ++i) osalabel_[static_cast<std::size_t>(i)] = teksti(this, QStringLiteral("osalabel_%1").arg(i));
  QFont iso = osalabel_[0]->font();
  iso.setBold(true);
  iso.setPointSizeF(iso.pointSizeF() * 1.2);
  osalabel_[0]->setFont(iso);
  osalabel_[1]->setFont(iso);

  // Two rows of three, the front row on top with the enemy beyond it.
  auto* paikat = new QGridLayout;
  paikat->setSpacing(8);
  // k/3 gives the row and k%3 the column, so k = 4 lands in row 1, column 1. Tags 11..16 leave the
  // panel as place numbers 1..6, so tag 15 becomes place 5.
  for (int k = 0; k < 6; ++k) {
    auto* ruutu = new Muodostelmaruutu(ensimmainen_paikka + k, kuvat_, this);
    ruutu->setObjectName(QStringLiteral("muoto_%1").arg(k));
    connect(ruutu, &Muodostelmaruutu::pudotettu, this, [this](int kohde, int lahde) {
      emit paikalle(kohde - ensimmainen_paikka + 1, lahde);
    });
    connect(ruutu, &Muodostelmaruutu::napsautettu, this,
            [this](int kohde) { emit paikkaaNapsautettu(kohde - ensimmainen_paikka + 1); });
    muoto_[static_cast<std::size_t>(k)] = ruutu;
    paikat->addWidget(ruutu, k / 3, k % 3);
  }
  auto* suunta = new QLabel(QStringLiteral("↑ ↑ ↑"), this);
  suunta->setAlignment(Qt::AlignCenter);
  // A click on the bench around the pictures takes the picked-up one off his place.
  penkki_->setObjectName(QStringLiteral("penkki"));
  // The filter sees only clicks on the bench widget itself. A picture takes its own presses, so
  // those never reach the filter.
  penkki_->installEventFilter(this);
  auto* penkki = new QHBoxLayout(penkki_);
  penkki->setContentsMargins(0, 0, 0, 0);
  penkki->setSpacing(4);
  for (int i = 0; i < 9; ++i) {
    auto* ruutu = new Muodostelmaruutu(i + 1, kuvat_, penkki_);
    ruutu->setObjectName(QStringLiteral("muotit_%1").arg(i));
    // A drop on any bench picture sends only the source. Which bench slot it landed on is not
    // passed on.
    connect(ruutu, &Muodostelmaruutu::pudotettu, this, [this](int, int lahde) { emit penkille(lahde); });
    // A bench picture's click passes its tag 1..9 as the slot; 0 stays for the bench around the
    // pictures.
    connect(ruutu, &Muodostelmaruutu::napsautettu, this, &MuodostelmaNakyma::penkkiaNapsautettu);
    muotit_[static_cast<std::size_t>(i)] = ruutu;
    penkki->addWidget(ruutu);
  }
  penkki->addStretch(1);
  QPalette ohjepaletti = ohje_->palette();
  ohjepaletti.setColor(QPalette::WindowText, ohjevari);
  ohje_->setPalette(ohjepaletti);
  QFont kursiivi = ohje_->font();
  kursiivi.setItalic(true);
  ohje_->setFont(kursiivi);

  auto* napit = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    auto* nappi = new QPushButton(this);
    nappi->setObjectName(QStringLiteral("fosa_nappi_%1").arg(i));
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit this->nappi(i); });
    fosa_nappi_[static_cast<std::size_t>(i)] = nappi;
    // The four buttons form a 2×2 grid: i/2 is the row and i%2 the column.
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
  asettelu->addWidget(penkki_);
  asettelu->addWidget(ohje_);
  asettelu->addWidget(osalabel_[2]);
  asettelu->addWidget(osalabel_[3]);
  asettelu->addStretch(1);
  asettelu->addLayout(napit);
  asettelu->addWidget(command1_);
}

void MuodostelmaNakyma::nayta(const Muodostelmapaneeli& malli) {
  // Every picture gets nostettu, so the empty places can draw their dashed frame while someone is
  // picked up.
  for (std::size_t k = 0; k < muoto_.size(); ++k) muoto_[k]->nayta(malli.muoto[k], malli.nostettu);
  for (std::size_t i = 0; i < muotit_.size(); ++i) muotit_[i]->nayta(malli.muotit[i], malli.nostettu);
  for (std::size_t i = 0; i < fosa_nappi_.size(); ++i) naytaNappi(fosa_nappi_[i], malli.fosa_nappi[i]);
  naytaNappi(command1_, malli.command1);
  // This runs after the captions are set. The five buttons take kirjaimet in order: fosa_nappi
  // 0..3 get s, n, h, m and Command1 gets l.
  merkitsePysyvin(std::array<QPushButton*, 5>{fosa_nappi_[0], fosa_nappi_[1], fosa_nappi_[2], fosa_nappi_[3], command1_},
                  kirjaimet);
  ohje_->setText(qs(malli.ohje));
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
  // Setting this attribute on the window is what makes the focus frame show before any Tab is
  // pressed.
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

bool MuodostelmaNakyma::eventFilter(QObject* kohde, QEvent* tapahtuma) {
  // Objects other than the bench go to QFrame's filter.
  if (kohde != penkki_) return QFrame::eventFilter(kohde, tapahtuma);
  const bool vasen = (tapahtuma->type() == QEvent::MouseButtonPress || tapahtuma->type() == QEvent::MouseButtonRelease) &&
                     static_cast<QMouseEvent*>(tapahtuma)->button() == Qt::LeftButton;
  // Only left presses and releases on the bench are consumed. Every other event passes on
  // unchanged.
  if (!vasen) return false;
  // The release, not the press, emits slot 0. The press is eaten so it goes no further.
  if (tapahtuma->type() == QEvent::MouseButtonRelease) emit penkkiaNapsautettu(0);
  return true;
}

}  // namespace ulvera::qt
