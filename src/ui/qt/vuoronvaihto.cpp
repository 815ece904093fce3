// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/vuoronvaihto.h"

#include <QGraphicsOpacityEffect>
#include <QEvent>
#include <QPropertyAnimation>
#include <algorithm>

#include "ui/qt/areenakuviot.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {
namespace {

// With the keyframes below, the label stays fully opaque for 0.6 × 1800 = 1080 ms and fades out
// over the remaining 720 ms.
constexpr int naytetaan_ms = 1800;  // the whole showing, the fade in its last part

}  // namespace

Vuoronvaihto::Vuoronvaihto(QWidget* isa)
    : QLabel(isa), lapinakyvyys_(new QGraphicsOpacityEffect(this)), haivytys_(new QPropertyAnimation(this)) {
  setObjectName(QStringLiteral("vuoronvaihto"));
  // Clicks pass through to the panels underneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setMargin(18);
  QFont fontti = kommenttifontti(22.0);
  fontti.setBold(true);
  setFont(fontti);
  setGraphicsEffect(lapinakyvyys_);
  // The effect draws the label at its opacity, and the animation drives that effect's opacity
  // property.
  haivytys_->setTargetObject(lapinakyvyys_);
  haivytys_->setPropertyName("opacity");
  haivytys_->setDuration(naytetaan_ms);
  haivytys_->setKeyValueAt(0.0, 1.0);
  haivytys_->setKeyValueAt(0.6, 1.0);
  haivytys_->setKeyValueAt(1.0, 0.0);
  // When the fade ends, the label hides itself.
  connect(haivytys_, &QPropertyAnimation::finished, this, &QWidget::hide);
  // Watching the parent's resizes keeps the label centred.
  isa->installEventFilter(this);
  hide();
}

bool Vuoronvaihto::eventFilter(QObject* kohde, QEvent* tapahtuma) {
  // Only a showing label is moved; a hidden one is placed again when nayta shows it.
  if (kohde == parentWidget() && tapahtuma->type() == QEvent::Resize && !isHidden()) asetu();
  return QLabel::eventFilter(kohde, tapahtuma);
}

// Over the middle of the panels, a third of the way down.
void Vuoronvaihto::asetu() {
  const QWidget* alue = parentWidget();
  // The width is at least 320 or the text's width plus 40, at most the parent's width less 40, and
  // never under 120. For a parent 800 wide and a hint of 200: max(320, 240) = 320, min(760, 320) =
  // 320.
  const int leveys = std::max(120, std::min(alue->width() - 40, std::max(320, sizeHint().width() + 40)));
  resize(leveys, heightForWidth(leveys) + 8);
  // The label is centred horizontally, with its top a third of the way down the leftover height.
  move((alue->width() - width()) / 2, (alue->height() - height()) / 3);
}

void Vuoronvaihto::nayta(const QString& joukkue, const QColor& vari) {
  // The border uses the same colour as the text, chosen from the background colour.
  const QColor teksti = luettavaTekstivari(vari);
  setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 3px solid %2; border-radius: 10px; }")
                    .arg(vari.name(), teksti.name()));
  setText(QStringLiteral("Vuorossa\n%1").arg(joukkue));
  asetu();
  raise();
  show();
  // Stopping the animation and resetting the opacity makes a new handover start again from full
  // opacity and full length.
  haivytys_->stop();
  lapinakyvyys_->setOpacity(1.0);
  haivytys_->start();
}

}  // namespace ulvera::qt
