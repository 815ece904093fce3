#pragma once
// The battle page: the arena fbattle and the command panel fcommands beside it.

#include <QFrame>
#include <QWidget>
#include <array>

#include "ui/naytto.h"

class QLabel;
class QPushButton;
class QTimer;

namespace ulvera::qt {

// fbattle: the 7 x 10 grid over the arena background, the figures and their
// effect pictures. A transient effect picture disappears 3.2 seconds after it
// was shown; the timers only hide pictures, they never touch the game.
// While a target is chosen the keyboard can choose it too: the arrows move a
// cursor from figure to figure and Enter or Space clicks the one under it.
class Areena : public QWidget {
  Q_OBJECT
 public:
  explicit Areena(QWidget* isa);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  void nayta(const Areenamalli& malli, bool kohteenValinta);
  int kursori() const { return kursori_; }

 signals:
  void hahmoaKlikattu(int f);

 protected:
  void paintEvent(QPaintEvent* tapahtuma) override;
  void mousePressEvent(QMouseEvent* tapahtuma) override;
  void keyPressEvent(QKeyEvent* tapahtuma) override;

 private:
  QRect ruudukko() const;
  QRect ruutu(int x, int y) const;
  void ajastaPiilotus(std::size_t f);
  int alkukohde() const;
  int naapuri(int dx, int dy) const;

  Areenamalli malli_;
  int kursori_ = -1;  // the figure the keyboard points at while a target is chosen
  std::array<uint32_t, taistelupaikkoja> nahdyt_{};   // showings of ef(f) already timed
  std::array<bool, taistelupaikkoja> piilotettu_{};  // ef(f) hidden by its timer
  std::array<QTimer*, taistelupaikkoja> ajastimet_{};
};

// fcommands: OK, shooting, quick round, the direction pad and the spell buttons.
class KomentoNakyma : public QFrame {
  Q_OBJECT
 public:
  explicit KomentoNakyma(QWidget* isa);
  void nayta(const Komentopaneeli& malli);
  // OK while it waits, otherwise nothing: the arena takes the keys then.
  QWidget* odottavaOk() const;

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
  QLabel* loitsinappi_;
};

class TaisteluNakyma : public QWidget {
  Q_OBJECT
 public:
  explicit TaisteluNakyma(QWidget* isa);
  KomentoNakyma* komennot() const { return komennot_; }
  Areena* areena() const { return areena_; }
  void nayta(const Naytto& naytto);
  // OK while it waits, the arena otherwise.
  QWidget* kohdistettava() const;

 private:
  Areena* areena_;
  KomentoNakyma* komennot_;
};

}  // namespace ulvera::qt
