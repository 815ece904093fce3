// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The only way the rules talk to the player in the middle of an operation: modal
// messages, questions and dialogs. The desktop game answers with real dialogs, the
// tests and the simulator with a scripted stand-in.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "ui/historianakyma.h"

namespace ulvera {

// The labels of the bracket window acuppi. Match m, side s of a round is at index
// 2m + s - 3 of that round's array, side 1 above side 2. Names are the stored
// 16-character fields; an unknown place and a cup without a winner show the
// blank name of scratch team 0.
struct Cupnimet {
  std::array<std::string, 16> cupnimi1;  // round 1
  std::array<std::string, 8> cupnimi2;   // round 2
  std::array<std::string, 4> cupnimi3;   // semi-finals
  std::array<std::string, 2> cupnimi4;   // final
  std::string cupnimi5;                  // this year's winner

  bool operator==(const Cupnimet&) const = default;
};

// The answer Enter gives to a question: Yes unless the rules name No, as where one
// stray key press would sell an item.
enum class Oletusvastaus : int8_t { Kylla, Ei };

// The icon of a message box: none, or the exclamation mark of a warning.
enum class Viestikuvake : int8_t { Ei, Huomio };

struct Tiedostokysely {
  std::string otsikko;
  std::string oletuspaate;  // default extension without the dot, e.g. "UL5"
  std::string suodatin;     // "Ulvera-pelit (*.UL5)|*.UL5" style: description|pattern pairs
};

class Esitys {
 public:
  virtual ~Esitys() = default;

  // Message box with OK; an empty title means the program title.
  virtual void naytaViesti(const std::string& teksti, const std::string& otsikko = {},
                           Viestikuvake kuvake = Viestikuvake::Ei) = 0;
  // Yes/No question with the question icon; true for Yes. Esc always answers No.
  virtual bool kysy(const std::string& teksti, const std::string& otsikko = {},
                    Oletusvastaus oletus = Oletusvastaus::Kylla) = 0;
  // Input box; the empty text when cancelled. The box takes at most `enintaan`
  // characters (not bytes), none when 0, so a name stops where its prompt says.
  virtual std::string kysyTeksti(const std::string& kehote, const std::string& otsikko,
                                 const std::string& oletus, std::size_t enintaan = 0) = 0;
  // Choice dialog: 1..4 for the options (empty captions are hidden), 5 for the last
  // button, which reads "Peruuta" unless the caller names it otherwise.
  virtual int valitse(const std::string& otsikko, const std::array<std::string, 4>& vaihtoehdot,
                      const std::string& viimeinen = "Peruuta") = 0;
  // The modal text page with a fixed-pitch text.
  virtual void naytaSivu(const std::string& teksti, const std::string& otsikko) = 0;
  // The cup bracket window with the names on every place of the bracket.
  virtual void naytaCup(const Cupnimet& nimet, const std::string& otsikko) = 0;
  // The history window: charts over the months and the table of seasons.
  virtual void naytaHistoria(const Historianakyma& nakyma) = 0;
  // File dialogs: a path, or nothing when cancelled.
  virtual std::optional<std::string> avaaTiedosto(const Tiedostokysely& kysely) = 0;
  virtual std::optional<std::string> tallennaTiedosto(const Tiedostokysely& kysely) = 0;
  // The in-game help page.
  virtual void naytaOhje() = 0;
  // Hourglass pointer during long operations.
  virtual void odotuskursori(bool paalla) = 0;
};

inline constexpr int valinta_peruuta = 5;

}  // namespace ulvera
