// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/rivittyva.h"

#include <QEvent>

namespace ulvera::qt {
namespace {

// A window dragged wider and narrower asks many widths; the old ones go now and then.
constexpr std::size_t muistettavia = 32;

}  // namespace

Rivittyva::Rivittyva(QWidget* isa) : QLabel(isa) { setWordWrap(true); }

int Rivittyva::heightForWidth(int leveys) const {
  if (text() != teksti_ || korkeudet_.size() >= muistettavia) {
    korkeudet_.clear();
    teksti_ = text();
  }
  const auto loydetty = korkeudet_.find(leveys);
  if (loydetty != korkeudet_.end()) return loydetty->second;
  const int korkeus = QLabel::heightForWidth(leveys);
  korkeudet_.emplace(leveys, korkeus);
  return korkeus;
}

void Rivittyva::changeEvent(QEvent* tapahtuma) {
  const QEvent::Type tyyppi = tapahtuma->type();
  if (tyyppi == QEvent::FontChange || tyyppi == QEvent::StyleChange || tyyppi == QEvent::ContentsRectChange) {
    korkeudet_.clear();
  }
  QLabel::changeEvent(tapahtuma);
}

}  // namespace ulvera::qt
