// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running desktop game: the catalogues, one Peli, the windows, and the wiring
// from every button, menu entry and key to a rules entry point. After each command
// the windows are redrawn from the screen model.

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "ui/qt/qtesitys.h"

namespace ulvera::qt {

class NimiIkkuna;
class PaaIkkuna;

class Sovellus : public QObject {
  Q_OBJECT
 public:
  explicit Sovellus(uint32_t siemen);
  ~Sovellus() override;

  // Opens the title window, and the save file given to the program if there is one.
  void kaynnista(const QString& tallennus = {});

  // Runs one command of the rules and redraws.
  void suorita(const std::function<void(Peli&)>& komento);
  void paivita();

  Peli& peli() { return peli_; }
  NimiIkkuna* nimiIkkuna() const { return nimi_.get(); }
  // The main window, built when it is first needed: the title window shows alone
  // at start, so the program starts as fast as one window can.
  PaaIkkuna* paaIkkuna();
  bool paaIkkunaRakennettu() const { return paa_ != nullptr; }

 signals:
  // The player ended the program.
  void lopetus();

 private:
  void kytkePaaIkkuna();

  Luettelot luettelot_;
  QtEsitys esitys_;
  Peli peli_;
  std::unique_ptr<PaaIkkuna> paa_;
  std::unique_ptr<NimiIkkuna> nimi_;
  bool lopetettu_ = false;
};

}  // namespace ulvera::qt
