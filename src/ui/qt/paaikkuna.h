// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// battle: the main window with the menu bar, the header strip, the working panels
// in one stack, the gladiator sheet column and the commentary frame.

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "kulku/nappaimet.h"
#include "ui/naytto.h"
#include "ui/qt/kuvavarasto.h"

class QAction;
class QFrame;
class QMenu;
class QStackedWidget;

namespace ulvera::qt {

class OtsikkoNakyma;
class KommenttiNakyma;
class KaupunkiNakyma;
class ListaNakyma;
class KouluNakyma;
class TaisteluNakyma;
class MuodostelmaNakyma;
class LomakeNakyma;
class Vuoronvaihto;

class PaaIkkuna : public QMainWindow {
  Q_OBJECT
 public:
  explicit PaaIkkuna(QWidget* isa = nullptr);
  ~PaaIkkuna() override;

  void paivita(const Naytto& naytto);

  // The main window sees every key before its controls; keys the rules use go no further.
  void asetaNappainkasittelija(std::function<bool(Nappain)> kasittelija);

  KaupunkiNakyma* kaupunki() const { return kaupunki_; }
  ListaNakyma* lista() const { return lista_; }
  KouluNakyma* koulu() const { return koulu_; }
  TaisteluNakyma* taistelu() const { return taistelu_; }
  MuodostelmaNakyma* muodostelma() const { return muodostelma_; }
  LomakeNakyma* lomake() const { return lomakeSisalto_; }

 signals:
  void komento(ulvera::Komento komento);

 protected:
  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
  // Closing the window is "Lopeta", which asks first when the game is unsaved.
  void closeEvent(QCloseEvent* tapahtuma) override;

 private:
  void rakennaValikot();
  const QStringList& merkityt(std::size_t valikko, const QStringList& tekstit);
  void naytaVuoro(const Naytto& naytto);
  void kohdista(const Naytto& naytto);
  QWidget* kohdistettava(const Naytto& naytto) const;
  bool pitaaKohdistuksen(const QWidget* widget) const;

  // What decides where the focus belongs: a change of it moves the focus there,
  // otherwise the focus stays where the player put it while that still works.
  struct Kohdistustila {
    Ruutu koodi;
    Paneeli paneeli;
    bool ok_odottaa;
    bool operator==(const Kohdistustila&) const = default;
  };

  // First, so it outlives the panels' use of it: the pictures the panels share, so
  // each SVG is parsed once however many panels show it.
  Kuvavarasto kuvat_;
  std::map<Komento, QAction*> toiminnot_;
  std::array<QMenu*, 6> valikot_{};
  // Each menu's captions as the model gave them last, and with their letters.
  std::array<std::pair<QStringList, QStringList>, 6> valikkotekstit_{};
  OtsikkoNakyma* otsikko_;
  QFrame* korostus_;  // the team's colour beside the header
  Vuoronvaihto* vuoronvaihto_;
  int16_t vuorossa_ = 0;  // the human team the last handover showed
  KommenttiNakyma* kommentti_;
  QStackedWidget* pino_;
  TaisteluNakyma* taistelu_;
  KaupunkiNakyma* kaupunki_;
  ListaNakyma* lista_;
  KouluNakyma* koulu_;
  MuodostelmaNakyma* muodostelma_;
  QFrame* lomake_;
  LomakeNakyma* lomakeSisalto_;
  std::function<bool(Nappain)> nappainkasittelija_;
  std::optional<Kohdistustila> kohdistustila_;
};

}  // namespace ulvera::qt
