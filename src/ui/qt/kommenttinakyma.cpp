// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/kommenttinakyma.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt/tyyli.h"

namespace ulvera::qt {
namespace {

const QColor uusi(255, 255, 160);
const QColor vanha(165, 165, 115);
// A long season's worth of lines; older ones leave from the top.
constexpr int lokin_riveja = 3000;

QTextCharFormat varissa(const QColor& vari) {
  QTextCharFormat muoto;
  muoto.setForeground(vari);
  return muoto;
}

// The line between two texts is half a line high and carries a thin rule; a text's
// own empty lines stay empty, so the rule alone tells where one text ends.
constexpr int erotinrivi = 1;
const QColor viiva(78, 78, 54);

QTextCharFormat erotin(const QFont& fontti) {
  QTextCharFormat muoto;
  QFont pieni = fontti;
  pieni.setPointSizeF(fontti.pointSizeF() / 2);
  muoto.setFont(pieni);
  return muoto;
}

class Lokiruutu : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void paintEvent(QPaintEvent* tapahtuma) override {
    QPlainTextEdit::paintEvent(tapahtuma);
    QPainter maalari(viewport());
    maalari.setPen(viiva);
    const int oikea = viewport()->width() - 4;
    for (QTextBlock rivi = firstVisibleBlock(); rivi.isValid(); rivi = rivi.next()) {
      const QRectF alue = blockBoundingGeometry(rivi).translated(contentOffset());
      if (alue.top() > tapahtuma->rect().bottom()) break;
      if (rivi.userState() != erotinrivi) continue;
      const int y = qRound(alue.center().y());
      maalari.drawLine(4, y, oikea, y);
    }
  }
};

}  // namespace

KommenttiNakyma::KommenttiNakyma(QWidget* isa) : QFrame(isa), loki_(new Lokiruutu(this)) {
  setObjectName(QStringLiteral("Frame2"));
  asetaTausta(this, varit::kommentti);
  loki_->setObjectName(QStringLiteral("teksti"));
  loki_->setReadOnly(true);
  // The keys stay with the panels; the log scrolls with the mouse.
  loki_->setFocusPolicy(Qt::NoFocus);
  loki_->setFrameShape(QFrame::NoFrame);
  loki_->setFont(kommenttifontti(10.5));
  loki_->setMaximumBlockCount(lokin_riveja);
  // The bar is always there, so the lines never wrap anew when it comes; the lines
  // wrap at the frame's width, so nothing lies to the side.
  loki_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  loki_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  loki_->document()->setDocumentMargin(2);
  QPalette paletti = loki_->palette();
  paletti.setColor(QPalette::Base, varit::kommentti);
  paletti.setColor(QPalette::Text, uusi);
  loki_->setPalette(paletti);
  // A dark bar that does not outshine the text.
  QPalette palkki = loki_->verticalScrollBar()->palette();
  palkki.setColor(QPalette::Window, QColor(24, 24, 18));
  palkki.setColor(QPalette::Button, QColor(90, 90, 62));
  palkki.setColor(QPalette::ButtonText, vanha);
  palkki.setColor(QPalette::WindowText, vanha);
  loki_->verticalScrollBar()->setPalette(palkki);
  // The view follows the newest text while it is at the bottom, also when the lines
  // wrap anew or the window first shows; a player who scrolled up is left reading.
  connect(loki_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int arvo) { seuraa_ = arvo >= loki_->verticalScrollBar()->maximum(); });
  connect(loki_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int enintaan) {
    if (seuraa_) loki_->verticalScrollBar()->setValue(enintaan);
  });
  auto* asettelu = new QVBoxLayout(this);
  asettelu->setContentsMargins(8, 4, 2, 4);
  asettelu->addWidget(loki_);
  // Seven lines at once, and the panels above never move.
  setFixedHeight(loki_->fontMetrics().lineSpacing() * 7 + 16);
}

void KommenttiNakyma::nayta(const Naytto& naytto) {
  const Kommenttiloki& loki = naytto.loki;
  // A new game or a loaded one starts its count again.
  if (loki.yhteensa < nahty_) aloitaAlusta();
  if (loki.yhteensa == nahty_) return;
  // One edit: the log is laid out once for all the new texts, not after each.
  QTextCursor kursori(loki_->document());
  kursori.beginEditBlock();
  himmennaEdelliset();
  // More texts than the ring keeps: what it still holds.
  const uint64_t alku =
      std::max(nahty_, loki.yhteensa - std::min<uint64_t>(loki.yhteensa, Kommenttiloki::koko));
  for (uint64_t n = alku; n < loki.yhteensa; ++n) lisaa(kursori, loki.rivit[n % Kommenttiloki::koko]);
  kursori.endEditBlock();
  nahty_ = loki.yhteensa;
}

void KommenttiNakyma::aloitaAlusta() {
  loki_->clear();
  nahty_ = 0;
}

// The texts of the last call lose their brightness; the next ones begin at the end.
void KommenttiNakyma::himmennaEdelliset() {
  QTextDocument* dokumentti = loki_->document();
  if (!uusimmat_.isNull() && uusimmat_.document() == dokumentti) {
    // Only the cursor's position stays put on an insert, not its anchor.
    QTextCursor edelliset(dokumentti);
    edelliset.setPosition(uusimmat_.position());
    edelliset.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    edelliset.mergeCharFormat(varissa(vanha));
  }
  uusimmat_ = QTextCursor(dokumentti);
  uusimmat_.movePosition(QTextCursor::End);
  uusimmat_.setKeepPositionOnInsert(true);
}

void KommenttiNakyma::lisaa(QTextCursor& kursori, const std::string& teksti) {
  // An empty text only cleared the old line.
  if (teksti.empty()) return;
  kursori.movePosition(QTextCursor::End);
  if (!loki_->document()->isEmpty()) {
    kursori.insertBlock(QTextBlockFormat(), erotin(loki_->font()));
    kursori.block().setUserState(erotinrivi);
    kursori.insertBlock(QTextBlockFormat(), varissa(uusi));
  }
  kursori.insertText(qs(teksti), varissa(uusi));
}

}  // namespace ulvera::qt
