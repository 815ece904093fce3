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
// rendered once for each size and pixel ratio the place takes, right after the frame
// that first shows the place at that size (the last size's picture, stretched, or
// nothing stands in for that frame); a repaint only copies it. With a cache file, the
// first picture is the one the last start kept there when it was made at the same
// size (see kuvamuisti.h), and it is there from the first frame.
class Kuvapinta : public QWidget {
  Q_OBJECT
 public:
  Kuvapinta(const QString& polku, QSize luonnollinen, QWidget* isa, const QString& muistitiedosto = {});
  ~Kuvapinta() override;
  QSize sizeHint() const override { return luonnollinen_; }
  // Whether the picture shown is the one for the present size.
  bool valmis() const { return !kuva_.isNull() && !piirtoTulossa_; }

 protected:
  void paintEvent(QPaintEvent* tapahtuma) override;

 private:
  void valmista();
  void piirraTulossaOleva();
  QSvgRenderer& piirtaja();

  QString polku_;
  QSize luonnollinen_;
  QString muisti_;                          // the cache file, until the first picture
  QByteArray avain_;                        // what the first picture is kept under
  std::unique_ptr<QSvgRenderer> piirtaja_;  // parsed when a picture is first rendered
  QPixmap kuva_;                            // the picture last made:
  QSize koko_;                              // the logical size it is wanted at
  qreal suhde_ = 0;                         // and the pixel ratio
  bool piirtoTulossa_ = false;              // rendering waits for the frame to end
};

}  // namespace ulvera::qt
