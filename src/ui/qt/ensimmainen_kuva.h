// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that waits for a window's first frame: what the player would otherwise wait
// for runs once the frame is on screen, and start-up measurements end there.

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace ulvera::qt {

// The environment variable that asks the game to end after its first frame, so a
// profiler counts the work of starting and nothing after it.
inline constexpr char lopetaEnsimmaiseenKuvaanMuuttuja[] = "ULVERA_LOPETA_ENSIMMAISEEN_KUVAAN";

// Runs `tehtava` once, right after the first frame that paints `ikkuna` (any window
// when none is named): a paint event comes while a frame is drawn, and a zero timer
// posted then runs only after the frame has been drawn whole and handed to the
// screen. Belongs to `omistaja`, whose end cancels the work, and lets itself go when
// done.
class EnsimmaisenKuvanJalkeen : public QObject {
 public:
  EnsimmaisenKuvanJalkeen(QObject* omistaja, QWidget* ikkuna, std::function<void()> tehtava)
      : QObject(omistaja), ikkuna_(ikkuna), odottaa_(ikkuna != nullptr), tehtava_(std::move(tehtava)) {
    QApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override {
    if (tapahtuma->type() == QEvent::Paint && !nahty_ && kuuluu(kohde)) {
      nahty_ = true;
      QApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        tehtava_();
        deleteLater();
      });
    }
    return QObject::eventFilter(kohde, tapahtuma);
  }

 private:
  bool kuuluu(QObject* kohde) const {
    if (!odottaa_) return true;
    const auto* widget = qobject_cast<QWidget*>(kohde);
    return widget != nullptr && !ikkuna_.isNull() && widget->window() == ikkuna_.data();
  }

  QPointer<QWidget> ikkuna_;
  bool odottaa_;  // for one window, not any
  std::function<void()> tehtava_;
  bool nahty_ = false;
};

// For start-up measurements: ends the process right after its first frame, before
// any other timer of that round (an event loop's quit would let them run) and
// without tearing down.
inline void lopetaEnsimmaiseenKuvaan() {
  new EnsimmaisenKuvanJalkeen(QApplication::instance(), nullptr, [] {
    std::fflush(nullptr);
    std::_Exit(0);
  });
}

}  // namespace ulvera::qt
