// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A presentation without windows: answers questions from queues and records
// everything it was asked to show. Used by the tests and the headless simulator.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/esitys.h"

namespace ulvera {

class SkriptattuEsitys : public Esitys {
 public:
  enum class Laji { Viesti, Kysymys, Tekstikysely, Valinta, Sivu, Cup, Historia, Avaus, Tallennus, Ohje };

  struct Tapahtuma {
    Laji laji;
    std::string teksti;
    std::string otsikko;
    std::size_t enintaan = 0;  // an input box's limit in characters, 0 for none
    Oletusvastaus oletus = Oletusvastaus::Kylla;  // a question's answer on Enter
    Viestikuvake kuvake = Viestikuvake::Ei;       // a message's icon
  };

  // Answers, taken in order. An unanswered question gets No, "", "Peruuta" or
  // cancel, and is counted in vastaamattomat.
  std::deque<bool> kyllaEi;
  std::deque<std::string> tekstit;
  std::deque<int> valinnat;
  std::deque<std::optional<std::string>> tiedostot;

  std::vector<Tapahtuma> tapahtumat;
  // Runs before each dialog is recorded, as a view refreshes its screens before it
  // opens one (a test hands it paivitaNaytto).
  std::function<void()> ennenDialogia;
  int vastaamattomat = 0;
  bool odotuskursoriPaalla = false;
  std::optional<Historianakyma> historia;  // what the history window was last given

  void naytaViesti(const std::string& teksti, const std::string& otsikko, Viestikuvake kuvake) override;
  bool kysy(const std::string& teksti, const std::string& otsikko, Oletusvastaus oletus) override;
  std::string kysyTeksti(const std::string& kehote, const std::string& otsikko, const std::string& oletus,
                         std::size_t enintaan = 0) override;
  int valitse(const std::string& otsikko, const std::array<std::string, 4>& vaihtoehdot,
              const std::string& viimeinen = "Peruuta") override;
  void naytaSivu(const std::string& teksti, const std::string& otsikko) override;
  void naytaCup(const Cupnimet& nimet, const std::string& otsikko) override;
  // Recorded with the chosen team's name.
  void naytaHistoria(const Historianakyma& nakyma) override;
  std::optional<std::string> avaaTiedosto(const Tiedostokysely& kysely) override;
  std::optional<std::string> tallennaTiedosto(const Tiedostokysely& kysely) override;
  void naytaOhje() override;
  void odotuskursori(bool paalla) override;

  // The texts of the recorded events of one kind, in order.
  std::vector<std::string> tekstitLajia(Laji laji) const;

 private:
  void kirjaa(Tapahtuma tapahtuma);
  template <typename T>
  T seuraava(std::deque<T>& jono, T oletus);
};

}  // namespace ulvera
