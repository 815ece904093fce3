#pragma once
// The battle page: the arena fbattle and the command panel fcommands beside it.

#include <QFrame>
#include <QWidget>
#include <array>

#include "ui/naytto.h"

class QLabel;
class QPushButton;

namespace ulvera::qt {

// fbattle: the 7 x 10 grid over the arena background.
class Areena : public QWidget {
  Q_OBJECT
 public:
  explicit Areena(QWidget* isa);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* tapahtuma) override;
};

// fcommands: OK, shooting, quick round, the direction pad and the spell buttons.
class KomentoNakyma : public QFrame {
  Q_OBJECT
 public:
  explicit KomentoNakyma(QWidget* isa);

 signals:
  void suunta(int indeksi);
  void ok();
  void ammu(int indeksi);
  void loitsi(int indeksi);

 private:
  QLabel* battlejoukkueet_;
  QPushButton* isonappi_;
  std::array<QPushButton*, 4> shoot_{};
  std::array<QPushButton*, 9> suuntanapit_{};
  std::array<QPushButton*, 4> casting_{};
};

class TaisteluNakyma : public QWidget {
  Q_OBJECT
 public:
  explicit TaisteluNakyma(QWidget* isa);
  KomentoNakyma* komennot() const { return komennot_; }

 private:
  Areena* areena_;
  KomentoNakyma* komennot_;
};

// fosa: the formation places, the bench and the formation buttons.
class MuodostelmaNakyma : public QFrame {
  Q_OBJECT
 public:
  explicit MuodostelmaNakyma(QWidget* isa);

 signals:
  void nappi(int indeksi);
  void taisteluAlkaa();
};

}  // namespace ulvera::qt
