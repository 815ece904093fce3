// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Historia": how a team's fortunes went, month by month and season by season.
// Four line charts share the month axis (league standing as one ladder of
// sixteen, money, the board's satisfaction, squad strength); the chosen team is
// drawn thick, the other human teams thin for comparison, each in the colour it
// wears in the arena. The seasons' table sits below.

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

#include "ui/historianakyma.h"

class QChartView;
class QComboBox;
class QLabel;
class QTableWidget;

namespace ulvera::qt {

class Historiaikkuna : public QDialog {
  Q_OBJECT
 public:
  Historiaikkuna(Historianakyma nakyma, QWidget* isanta);

  // Shows the team 1..16 as the chosen one.
  void valitse(int16_t joukkue);

 private:
  // The chosen team first, then the other human teams in team order.
  std::vector<int16_t> naytettavat() const;
  void piirraKaaviot();
  void kirjoitaSelite();
  void taytaKaudet();

  Historianakyma nakyma_;
  int16_t valittu_ = 1;
  QComboBox* joukkue_;
  QLabel* selite_;
  std::array<QChartView*, 4> kaaviot_{};
  QTableWidget* kaudet_;
};

}  // namespace ulvera::qt
