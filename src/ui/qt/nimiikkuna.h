// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ulvera4: the title window with its art and its buttons: "Jatka" (shown while an
// autosave exists) and the three Command2 buttons.

#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QSvgRenderer;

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

// A picture from the resources scaled to its place, keeping its proportions. It is
// rendered once for each size and pixel ratio the place takes; a repaint only copies it.
// With a cache file, the first picture is the one the last start kept there when it
// was made at the same size (see kuvamuisti.h).
class Kuvapinta : public QWidget {
  Q_OBJECT
 public:
  Kuvapinta(const QString& polku, QSize luonnollinen, QWidget* isa, const QString& muistitiedosto = {});
  ~Kuvapinta() override;
  QSize sizeHint() const override { return luonnollinen_; }

 protected:
  void paintEvent(QPaintEvent* tapahtuma) override;

 private:
  QString polku_;
  QSize luonnollinen_;
  QPixmap valmista(QSize koko, qreal suhde);
  QSvgRenderer& piirtaja();

  QString muisti_;                          // the cache file, until the first picture
  std::unique_ptr<QSvgRenderer> piirtaja_;  // parsed when a picture is first rendered
  QPixmap kuva_;                            // the picture at the size last painted:
  QSize koko_;                              // its logical size
  qreal suhde_ = 0;                         // and its pixel ratio
};

}  // namespace ulvera::qt
