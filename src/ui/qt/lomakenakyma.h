// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frame1: the gladiator sheet drawn from the screen model, with the team's
// portraits, attributes, skill table, equipment and spells.

#include <QWidget>
#include <array>
#include <map>

#include "ui/naytto.h"
#include "ui/qt/kuvavarasto.h"

class QLabel;
class QPushButton;

namespace ulvera::qt {

// One portrait hkuvat(i): the race picture, a frame for the gladiator shown and a
// red cross over an injured one. Tab reaches it, and Space or Enter is its click.
class Muotokuva : public QWidget {
  Q_OBJECT
 public:
  Muotokuva(Kuvavarasto& kuvat, QWidget* isa);
  void nayta(const ulvera::Muotokuva& malli);
  QSize sizeHint() const override { return {34, 34}; }
  QSize minimumSizeHint() const override { return {26, 26}; }

 signals:
  void klikattu();

 protected:
  void paintEvent(QPaintEvent* tapahtuma) override;
  void mousePressEvent(QMouseEvent* tapahtuma) override;
  void keyPressEvent(QKeyEvent* tapahtuma) override;

 private:
  Kuvavarasto& kuvat_;
  ulvera::Muotokuva malli_;
};

class LomakeNakyma : public QWidget {
  Q_OBJECT
 public:
  // The portraits come from `kuvat`, which the main window shares among its panels.
  LomakeNakyma(Kuvavarasto& kuvat, QWidget* isa);
  void nayta(const Lomakemalli& malli);

 signals:
  void hkuva(int indeksi);
  void varuste(int indeksi);
  void loitsu(int indeksi);
  void vaikuttavatLoitsut();

 private:
  QLabel* cotsikko(std::size_t indeksi);

  std::array<Muotokuva*, 10> hkuvat_{};
  std::map<std::size_t, QLabel*> cotsikot_;
  std::array<QPushButton*, 3> varustenapit_{};
  std::array<QPushButton*, 4> loitsunamiskat_{};
  std::array<QLabel*, 3> loitsu_labelit_{};
  QPushButton* vaikuttavat_;
  Kuvavarasto& kuvat_;
};

}  // namespace ulvera::qt
