// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The autopilot sits where the human players sit. At every wait point of the game
// it gives the command a careful manager would give: it bids in the auction the way
// a computer manager bids, buys equipment, spells and school with the managers'
// rules out of the money it does not need for the wages, takes the automatic
// formation and lets the computer tactics fight its battles through quick rounds.
// It drives the game only through the commands a player has.

#include <array>
#include <cstdint>

#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"

namespace ulvera {

class Autopilotti {
 public:
  // The players' answers go through `esitys`, which must be the game's own.
  Autopilotti(Peli& peli, SkriptattuEsitys& esitys, int16_t pelaajia);

  // One command at the current wait point. False when the game is over.
  bool askel();

  // Arena battles begun so far (every battle with a human team in it).
  int taisteluja() const { return taisteluja_; }
  // Players who resigned with debts they could not pay, and newcomers who took
  // their places.
  int eroja() const { return eroja_; }
  int tulokkaita() const { return tulokkaita_; }

 private:
  void huutokaupassa();
  void kaupungissa();
  void taistelussa();
  void muodostelmassa();

  // The month's purchases of the current team, once a month.
  void hoida(int16_t joukkue);
  int16_t tarjottava(int16_t joukkue) const;
  void myyVelkojenVerran(int16_t joukkue);
  void lopetaVuoro();
  void eroa();
  int pelaajanValinta(int16_t poistuva) const;
  void uusiKuukausi();

  Peli& peli_;
  SkriptattuEsitys& esitys_;
  int16_t pelaajia_;
  int16_t kuukausi_ = -1;
  std::array<bool, joukkueita + 1> hoidettu_{};
  bool tulokasYritetty_ = false;
  int taisteluja_ = 0;
  int eroja_ = 0;
  int tulokkaita_ = 0;
};

}  // namespace ulvera
