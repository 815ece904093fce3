// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// fosa: the formation panel. Gladiators are dragged from the bench to the six
// places, between places and back to the bench, chosen with a click and placed with
// the next, or placed with the keys that the main window hands to the rules; the
// chosen gladiator is framed, and the bench marks who stands on which place.

#include <QFrame>
#include <QWidget>
#include <array>

#include "ui/naytto.h"
#include "ui/qt/kuvavarasto.h"

class QLabel;
class QPushButton;

namespace ulvera::qt {

// One picture of the panel; it carries its drag tag (bench 1..9, place 11..16). A
// press and release without a drag is a click.
class Muodostelmaruutu : public QWidget {
  Q_OBJECT
 public:
  Muodostelmaruutu(int tunniste, Kuvavarasto& kuvat, QWidget* isa);
  // nostettu: a gladiator of the panel waits for a click on a place.
  void nayta(const Muodostelmakuva& malli, bool nostettu);
  QSize sizeHint() const override { return {56, 56}; }
  QSize minimumSizeHint() const override { return {40, 40}; }

 signals:
  void pudotettu(int kohde, int lahde);
  void napsautettu(int tunniste);

 protected:
  void paintEvent(QPaintEvent* tapahtuma) override;
  void mousePressEvent(QMouseEvent* tapahtuma) override;
  void mouseMoveEvent(QMouseEvent* tapahtuma) override;
  void mouseReleaseEvent(QMouseEvent* tapahtuma) override;
  void dragEnterEvent(QDragEnterEvent* tapahtuma) override;
  void dropEvent(QDropEvent* tapahtuma) override;

 private:
  bool paikka() const;
  void piirraMerkki(QPainter& maalari, const QRect& alue) const;

  int tunniste_;
  Kuvavarasto& kuvat_;
  Muodostelmakuva malli_;
  bool nostettu_ = false;
  QPoint painettu_;
  bool napsautus_ = false;  // pressed here, no drag yet
};

class MuodostelmaNakyma : public QFrame {
  Q_OBJECT
 public:
  // The pictures come from `kuvat`, which the main window shares among its panels.
  MuodostelmaNakyma(Kuvavarasto& kuvat, QWidget* isa);
  void nayta(const Muodostelmapaneeli& malli);

 signals:
  void paikalle(int paikka, int lahde);
  void penkille(int lahde);
  void paikkaaNapsautettu(int paikka);
  void penkkiaNapsautettu(int slot);  // 0: the bench around the pictures
  void nappi(int indeksi);
  void taisteluAlkaa();

 protected:
  void showEvent(QShowEvent* tapahtuma) override;
  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

 private:
  std::array<Muodostelmaruutu*, 6> muoto_{};
  std::array<Muodostelmaruutu*, 9> muotit_{};
  std::array<QPushButton*, 4> fosa_nappi_{};
  QPushButton* command1_;
  std::array<QLabel*, 4> osalabel_{};
  QWidget* penkki_;
  QLabel* ohje_;
  Kuvavarasto& kuvat_;
};

}  // namespace ulvera::qt
