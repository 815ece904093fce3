// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the loaded month through the real windows, the way a player who goes on
// would: every human turn ended at the auction and in the city (Yes to the question,
// the next player from the choice), the automatic formation for each team, each
// battle by quick rounds and OKs until the month has ended and the next one waits
// at its auction; then a statistics page and a save. Each input goes in only when
// the windows have been quiet for a moment, so its wait is its own.

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <cstdint>

namespace ulvera::qt {
class Sovellus;
}

namespace ulvera::penkki {

class Kuvakello;

class Kuukausiajo : public QObject {
 public:
  // `tallennus`: where the save at the end goes.
  Kuukausiajo(qt::Sovellus& sovellus, Kuvakello& kello, QString tallennus);

  // Runs until done; false when the game stopped somewhere the bench does not know.
  bool aja();

 private:
  enum class Vaihe { Kuukausi, Tilasto, Tallennus, Loppu, Valmis };

  void ajastaLepo();
  void levossa();
  void vastaa(QWidget* modaali);
  void valitseSeuraava(QWidget* valinta);
  void komento();
  void kuukaudenKomento();
  void klikkaa(const QString& nappi, const QString& komento);
  void valikosta(const QString& toiminto, const QString& komento);
  void toimita(const QString& komento, const QString& kuvaus, const QWidget* ikkuna);
  void lopeta(bool onnistui);

  qt::Sovellus& sovellus_;
  Kuvakello& kello_;
  QString tallennus_;
  QEventLoop silmukka_;
  Vaihe vaihe_ = Vaihe::Kuukausi;
  int16_t alkukuukausi_ = 0;
  bool muodostettu_ = false;  // the formation shown was made automatically
  int valintoja_ = 0;         // turns ended so far
  QString komento_;           // the command whose chain runs
  int ketju_ = 0;
  uint64_t lepo_ = 0;         // the quiet timer armed last; older ones are void
  bool onnistui_ = false;
};

}  // namespace ulvera::penkki
