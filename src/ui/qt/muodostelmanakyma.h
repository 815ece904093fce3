#pragma once
// fosa: the formation panel. Gladiators are dragged from the bench to the six
// places, between places and back to the bench, or placed with the keys that the
// main window hands to the rules; the keyboard's chosen gladiator is framed.

#include <QFrame>
#include <QWidget>
#include <array>

#include "ui/naytto.h"

class QLabel;
class QPushButton;

namespace ulvera::qt {

// One picture of the panel; it carries its drag tag (bench 1..9, place 11..16).
class Muodostelmaruutu : public QWidget {
  Q_OBJECT
 public:
  Muodostelmaruutu(int tunniste, QWidget* isa);
  void nayta(const Muodostelmakuva& malli);
  QSize sizeHint() const override { return {56, 56}; }
  QSize minimumSizeHint() const override { return {40, 40}; }

 signals:
  void pudotettu(int kohde, int lahde);

 protected:
  void paintEvent(QPaintEvent* tapahtuma) override;
  void mousePressEvent(QMouseEvent* tapahtuma) override;
  void mouseMoveEvent(QMouseEvent* tapahtuma) override;
  void dragEnterEvent(QDragEnterEvent* tapahtuma) override;
  void dropEvent(QDropEvent* tapahtuma) override;

 private:
  int tunniste_;
  Muodostelmakuva malli_;
  QPoint painettu_;
};

class MuodostelmaNakyma : public QFrame {
  Q_OBJECT
 public:
  explicit MuodostelmaNakyma(QWidget* isa);
  void nayta(const Muodostelmapaneeli& malli);

 signals:
  void paikalle(int paikka, int lahde);
  void penkille(int lahde);
  void nappi(int indeksi);
  void taisteluAlkaa();

 protected:
  void showEvent(QShowEvent* tapahtuma) override;

 private:
  std::array<Muodostelmaruutu*, 6> muoto_{};
  std::array<Muodostelmaruutu*, 9> muotit_{};
  std::array<QPushButton*, 4> fosa_nappi_{};
  QPushButton* command1_;
  std::array<QLabel*, 4> osalabel_{};
};

}  // namespace ulvera::qt
