// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The presentation interface with real Qt dialogs.

#include <QString>
#include <functional>
#include <memory>

#include "ui/esitys.h"

class QFileDialog;
class QWidget;

namespace ulvera::qt {

class Tekstisivu;
class Valintaikkuna;

class QtEsitys : public Esitys {
 public:
  // `paivita` redraws the windows from the screen model; it runs before every
  // modal dialog so the player sees the state the question is about.
  explicit QtEsitys(std::function<void()> paivita);
  ~QtEsitys() override;

  // The windows the dialogs belong to: the main window, and the title window that
  // stands in its place before a game. A dialog opens centred over the one shown.
  void asetaIsanta(QWidget* isanta);
  void asetaNimiIkkuna(QWidget* nimiIkkuna);
  // The month starts' autosave folder, where the save dialog never starts.
  void asetaAutomaattikansio(const QString& kansio);

  void naytaViesti(const std::string& teksti, const std::string& otsikko, Viestikuvake kuvake) override;
  bool kysy(const std::string& teksti, const std::string& otsikko, Oletusvastaus oletus) override;
  std::string kysyTeksti(const std::string& kehote, const std::string& otsikko, const std::string& oletus,
                         std::size_t enintaan = 0) override;
  int valitse(const std::string& otsikko, const std::array<std::string, 4>& vaihtoehdot,
              const std::string& viimeinen = "Peruuta") override;
  void naytaSivu(const std::string& teksti, const std::string& otsikko) override;
  void naytaCup(const Cupnimet& nimet, const std::string& otsikko) override;
  void naytaHistoria(const Historianakyma& nakyma) override;
  std::optional<std::string> avaaTiedosto(const Tiedostokysely& kysely) override;
  std::optional<std::string> tallennaTiedosto(const Tiedostokysely& kysely) override;
  void naytaOhje() override;
  void odotuskursori(bool paalla) override;

  // Builds the file dialog ahead of its first use (its style icons alone take more
  // than a frame), at a moment when nobody waits for the screen.
  void valmisteleTiedostodialogi();

 private:
  std::optional<std::string> tiedostodialogi(const Tiedostokysely& kysely, bool tallennus);
  QFileDialog& tiedostodialogi(QWidget* isa);
  QString aloituskansio(bool tallennus) const;
  QWidget* nakyvaIkkuna() const;

  std::function<void()> paivita_;
  QWidget* isanta_ = nullptr;
  QWidget* nimiIkkuna_ = nullptr;
  QString kansio_;  // the folder of the file the player chose last
  QString automaattikansio_;
  int odotustaso_ = 0;
  std::unique_ptr<QFileDialog> tiedostodialogi_;  // made when first asked for
};

}  // namespace ulvera::qt
