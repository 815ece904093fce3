// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock of the window bench: an application that sees every event it delivers.
//
// A frame is finished when the delivery of an update request or an expose event to a
// window returns after something was painted during it: Qt paints the window's dirty
// widgets into its backing store and flushes that to the screen inside that one
// delivery.
//
// The wait between frames of an input is the wall time from the moment the bench
// delivers the input (a click, a menu entry, an answer to a dialog) to the end of the
// next finished frame of the window the player acts in next: the main window, or the
// dialog the input opened. So a command that redraws the main window and then asks a
// question waits until the question is on screen, and one that only redraws waits for
// that frame. The window the player acts in next is the one the bench's next input
// goes to.

#include <QApplication>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace ulvera::penkki {

struct Odotus {
  QString komento;  // the command the input belongs to
  QString syote;    // what the bench did
  int ketju = 0;    // the inputs of one command and its dialogs share this
  int16_t kuukausi = 0;
  double ms = -1;   // negative: the window acted in next drew no frame
  QString ikkuna;   // the window acted in next
};

class Kuvakello : public QApplication {
 public:
  Kuvakello(int& argc, char** argv);

  // The bench delivers an input to `ikkuna` now; that ends the wait of the one before.
  void syote(Odotus odotus, const QWidget* ikkuna);
  // The last input's wait ends with the first frame of `ikkuna` since it.
  void paata(const QWidget* ikkuna);
  // No frame at all since the last input yet; how long since that input.
  bool odottaa() const { return kesken_.has_value() && kuvat_.empty(); }
  std::chrono::milliseconds odottanut() const;

  // The waits recorded so far, which the clock then forgets.
  std::vector<Odotus> otaOdotukset() { return std::exchange(odotukset_, {}); }
  // Called after every finished frame.
  void asetaKuvanJalkeen(std::function<void()> kutsu) { kuvanJalkeen_ = std::move(kutsu); }

 protected:
  bool notify(QObject* kohde, QEvent* tapahtuma) override;

 private:
  using Kello = std::chrono::steady_clock;
  struct Kuva {
    Kello::time_point valmis;
    const QWidget* ikkuna;
  };
  void kuvaValmis(QObject* kohde);

  std::optional<Odotus> kesken_;
  Kello::time_point syotetty_;
  std::vector<Kuva> kuvat_;  // the frames since the last input
  std::vector<Odotus> odotukset_;
  uint64_t maalauksia_ = 0;
  std::function<void()> kuvanJalkeen_;
};

}  // namespace ulvera::penkki
