// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ulvera4: the title window with its art and its buttons: "Jatka" (shown while an
// autosave exists) and the three Command2 buttons.

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace ulvera {
struct Naytto;
}

namespace ulvera::qt {

class NimiIkkuna : public QWidget {
  Q_OBJECT
 public:
  explicit NimiIkkuna(QWidget* isa = nullptr);

  // Shows "Jatka" and what it continues as the model says; the first button shown
  // is the default one.
  void paivita(const Naytto& naytto);

 signals:
  // NimiIkkunanNappi: 0..2 the Command2 buttons, 3 "Jatka".
  void nappi(int indeksi);

 private:
  void asetaOletus(QPushButton* oletus);

  QPushButton* jatka_ = nullptr;
  QLabel* jatkettava_ = nullptr;  // under "Jatka": whose game, which month
  std::array<QPushButton*, 3> command2_{};
};

// A picture from the resources scaled to its place, keeping its proportions.
class Kuvapinta : public QWidget {
  Q_OBJECT
 public:
  Kuvapinta(const QString& polku, QSize luonnollinen, QWidget* isa);
  QSize sizeHint() const override { return luonnollinen_; }

 protected:
  void paintEvent(QPaintEvent* tapahtuma) override;

 private:
  QString polku_;
  QSize luonnollinen_;
};

}  // namespace ulvera::qt
