// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working panels of the main window and its header and commentary strips.
// Each draws its part of the screen model and reports clicks as signals.

#include <QFrame>
#include <QWidget>
#include <array>
#include <vector>

#include "ui/naytto.h"

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace ulvera::qt {

// OtsikkoNakyma(0..5): team, date and round, money, race of the month, two squares.
class OtsikkoNakyma : public QFrame {
  Q_OBJECT
 public:
  explicit OtsikkoNakyma(QWidget* isa);
  void nayta(const Naytto& naytto);

 private:
  std::array<QLabel*, 6> labelit_{};
};

// fcity: the city buttons, each explained on hover, and the board's label.
class KaupunkiNakyma : public QFrame {
  Q_OBJECT
 public:
  explicit KaupunkiNakyma(QWidget* isa);
  void nayta(const Naytto& naytto);
  // The first button the player can press, in the order Tab goes.
  QWidget* kohdistettava() const;

 signals:
  void nappi(int indeksi);

 private:
  std::array<QPushButton*, 12> cityb_{};
  QLabel* johtop_labeli_;
};

// fkauppa: the list shared by the shop, the inn and the mage. The keyboard moves
// along the rows like clicks, and Enter on a row is its double click. The buttons and
// the heading's abbreviations are explained on hover.
class ListaNakyma : public QFrame {
  Q_OBJECT
 public:
  explicit ListaNakyma(QWidget* isa);
  void nayta(const Naytto& naytto);
  // The list, or with no rows the first button that can be pressed.
  QWidget* kohdistettava() const;

 signals:
  void nappi(int indeksi);
  void riviValittu(int rivi);
  void riviTuplaklikattu(int rivi);

 protected:
  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

 private:
  void naytaRivit(const Listapaneeli& malli);

  QLabel* saalis_;
  QLabel* kauppaselo_;
  QListWidget* kauppalista_;
  std::array<QPushButton*, 11> kauppab_{};
};

// fadv: the school's choices, each with its price beside it; advbutton(0) leaves.
class KouluNakyma : public QFrame {
  Q_OBJECT
 public:
  explicit KouluNakyma(QWidget* isa);
  void nayta(const Naytto& naytto);
  // The first choice that can be taken, or the way out.
  QWidget* kohdistettava() const;

 signals:
  void nappi(int indeksi);

 private:
  std::vector<QWidget*> lukujarjestys() const;
  void lisaaValinta();
  void asettele();

  QVBoxLayout* valinnat_;
  std::vector<QPushButton*> napit_;
  std::vector<QLabel*> hinnat_;
};

}  // namespace ulvera::qt
