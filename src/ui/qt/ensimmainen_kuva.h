// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For start-up measurements: the program ends as soon as its first frame is on
// screen, so a profiler counts the work of starting and nothing after it.

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace ulvera::qt {

// The environment variable that asks the game for this.
inline constexpr char lopetaEnsimmaiseenKuvaanMuuttuja[] = "ULVERA_LOPETA_ENSIMMAISEEN_KUVAAN";

// Ends the application right after its first frame: the first paint event of any
// window comes while that frame is drawn, and a zero timer posted then runs only
// after the frame has been drawn whole and handed to the screen.
class EnsimmaiseenKuvaan : public QObject {
 public:
  explicit EnsimmaiseenKuvaan(QObject* isa = nullptr) : QObject(isa) { QApplication::instance()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override {
    if (tapahtuma->type() == QEvent::Paint && !nahty_) {
      nahty_ = true;
      QTimer::singleShot(0, QApplication::instance(), &QCoreApplication::quit);
    }
    return QObject::eventFilter(kohde, tapahtuma);
  }

 private:
  bool nahty_ = false;
};

}  // namespace ulvera::qt
