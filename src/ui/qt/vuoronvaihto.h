// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hot seat's handover: when another human team takes the turn, its name in its
// colour stands over the working panels for a moment and then fades, so nobody
// plays on with the wrong team. It needs no click and lets every click through.

#include <QLabel>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace ulvera::qt {

class Vuoronvaihto : public QLabel {
  Q_OBJECT
 public:
  explicit Vuoronvaihto(QWidget* isa);
  // Shows the team over the parent's middle; a handover that comes while the last
  // one still shows replaces it at once.
  void nayta(const QString& joukkue, const QColor& vari);

 protected:
  // Follows the panels' size: the first handover may come before the window is laid out.
  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

 private:
  void asetu();

  QGraphicsOpacityEffect* lapinakyvyys_;
  QPropertyAnimation* haivytys_;
};

}  // namespace ulvera::qt
