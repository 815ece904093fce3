// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The battle page: the arena fbattle and the command panel fcommands beside it.

#include <QFrame>
#include <QWidget>
#include <array>

#include "ui/naytto.h"
#include "ui/qt/kuvavarasto.h"
#include "ui/qt/liike.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QVariantAnimation;

namespace ulvera::qt {

// fbattle: the 7 x 10 grid over the arena background, the figures and their
// effect pictures. A transient effect picture disappears 3.2 seconds after it
// was shown; the timers only hide pictures, they never touch the game.
// Each figure stands on a base in its side's colour (side 2's with tabbed corners,
// so the sides differ also without colour), an endurance bar at its foot, and a
// tooltip with its details. Moves, blows, missiles and damage play briefly (see
// liike.h); a new picture ends a running animation at once.
// While a target is chosen the keyboard can choose it too: the arrows move a
// cursor from figure to figure and Enter or Space clicks the one under it.
class Areena : public QWidget {
  Q_OBJECT
 public:
  // The pictures come from `kuvat`, which the main window shares among its panels.
  Areena(Kuvavarasto& kuvat, QWidget* isa);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  void nayta(const Areenamalli& malli, bool kohteenValinta);
  int kursori() const { return kursori_; }

  // Animations for this arena, whatever the settings say (tests turn them on here).
  void asetaAnimaatiot(bool paalla);
  bool animaatiot() const { return animaatiot_; }
  bool animaatioKaynnissa() const;
  // Ends the running animation at once: everything stands where the model says.
  void viimeisteleAnimaatiot();

  // Where figure f is drawn now: its square, or on the way while it slides or lunges.
  QRectF hahmonAlue(int f) const;
  // The base in the side's colour under figure f, and its endurance bar at full length.
  QRectF pohja(int f) const;
  QRectF kestopalkki(int f) const;
  // The rich text of figure f's tooltip, empty without details.
  QString tyokaluvihje(int f) const;

 signals:
  void hahmoaKlikattu(int f);

 protected:
  bool event(QEvent* tapahtuma) override;
  void paintEvent(QPaintEvent* tapahtuma) override;
  void mousePressEvent(QMouseEvent* tapahtuma) override;
  void keyPressEvent(QKeyEvent* tapahtuma) override;

 private:
  QRect ruudukko() const;
  QRect ruutu(int x, int y) const;
  QRectF ruutuF(QPointF paikka) const;
  QPointF sijainti(int f) const;
  qreal aika() const;
  int hahmoPisteessa(QPoint piste) const;
  void piirraHahmo(QPainter& maalari, int f) const;
  void piirraLennot(QPainter& maalari) const;
  void piirraVahingot(QPainter& maalari) const;
  void ajastaPiilotus(std::size_t f);
  int alkukohde() const;
  int naapuri(int dx, int dy) const;

  Areenamalli malli_;
  bool animaatiot_ = false;
  Liikkeet liikkeet_;
  QVariantAnimation* kello_;
  int kursori_ = -1;  // the figure the keyboard points at while a target is chosen
  std::array<uint32_t, taistelupaikkoja> nahdyt_{};   // showings of ef(f) already timed
  std::array<bool, taistelupaikkoja> piilotettu_{};  // ef(f) hidden by its timer
  std::array<QTimer*, taistelupaikkoja> ajastimet_{};
  Kuvavarasto& kuvat_;
};

// fcommands: the two teams in their sides' colours, OK, shooting, the quick round,
// fighting to the end, the direction pad, the spell buttons and the animation switch.
// Shooting, the quick round and fighting to the end underline their plain keys A, P
// and L (the rules read those keys without Alt), so they take no Alt-letter: Alt+A
// and Alt+P stay the menus'. The spell buttons get Alt-letters other than those.
class KomentoNakyma : public QFrame {
  Q_OBJECT
 public:
  explicit KomentoNakyma(QWidget* isa);
  void nayta(const Komentopaneeli& malli, const Areenamalli& areena);
  // OK while it waits, otherwise nothing: the arena takes the keys then.
  QWidget* odottavaOk() const;
  QCheckBox* animaatiokytkin() const { return animaatiot_; }

 signals:
  void suunta(int indeksi);
  void ok();
  void ammu(int indeksi);
  void loitsi(int indeksi);
  void loppuun();
  void animaatiotVaihdettu(bool paalla);

 private:
  void naytaJoukkueet(const Komentopaneeli& malli, const Areenamalli& areena);

  QLabel* battlejoukkueet_;
  QString joukkueidenAvain_;  // what the teams' text was made from
  QPushButton* isonappi_;
  QPushButton* loppuun_;
  QCheckBox* animaatiot_;
  std::array<QPushButton*, 4> shoot_{};
  std::array<QPushButton*, 9> suuntanapit_{};
  std::array<QPushButton*, 4> casting_{};
  QLabel* loitsinappi_;
};

class TaisteluNakyma : public QWidget {
  Q_OBJECT
 public:
  TaisteluNakyma(Kuvavarasto& kuvat, QWidget* isa);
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
