// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A world played for a few months by two human players, saved in the middle of
// the next month's auction, and the part of a world that the save file keeps.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calendar/muodostelma.h"
#include "battle/vuorot.h"
#include "calendar/kaupunki.h"
#include "calendar/kuukausi.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "kulku/uusi_peli.h"
#include "ui/skriptattu_esitys.h"
#include "../calendar/kuukauden_pelaaja.h"
#include "../testipeli.h"

namespace ulvera {

// Keeps the last file dialog's whole request.
class KyselynMuistava : public SkriptattuEsitys {
 public:
  std::optional<Tiedostokysely> viimeisin;

  std::optional<std::string> avaaTiedosto(const Tiedostokysely& kysely) override {
    viimeisin = kysely;
    return SkriptattuEsitys::avaaTiedosto(kysely);
  }
  std::optional<std::string> tallennaTiedosto(const Tiedostokysely& kysely) override {
    viimeisin = kysely;
    return SkriptattuEsitys::tallennaTiedosto(kysely);
  }
};

// Two players play `kuukausia` whole months with quick rounds; the game then waits
// in the next month's auction.
inline void pelaaKuukausia(Peli& peli, SkriptattuEsitys& esitys, int kuukausia) {
  esitys.tekstit = {"2", "Ääliöt", "Örkit"};
  esitys.kyllaEi = {true, true};
  ASSERT_TRUE(aloitaUusiPeli(peli));
  kuukaudenAlku(peli);
  for (int k = 0; k < kuukausia; ++k) pelaaKuukausiPikakierroksin(peli, esitys);
}

// A small world for the file's layout: two human teams and the league laid out as
// a new game lays it out; its gladiators are bare, so a load would refuse it.
inline Maailma pieniMaailma() {
  Maailma m;
  m.kaynnissa = true;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    Joukkue& j = m.joukkueet[t];
    j.nimi.aseta("Joukkue " + std::to_string(t));
    j.tietokone = t <= 2 ? 0 : 1;
    j.divisioona = static_cast<int16_t>(4 - (t - 1) / 4);
    j.sija = static_cast<int16_t>(4 * (5 - j.divisioona) + 1 - t);
    j.lkm = 2;
    for (int16_t g = 1; g <= j.lkm; ++g) {
      j.gladiaattorit[g].nimi.aseta("Taistelija");
      j.gladiaattorit[g].rotu = static_cast<int16_t>(t + g);
    }
  }
  m.varvattavia = 6;
  for (int16_t i = 1; i <= m.varvattavia; ++i) {
    tarjous(m.varvattavat[i]) = ei_tarjousta;
    tarjoaja(m.varvattavat[i]) = ei_tarjousta;
  }
  m.kuukausi = 5;
  m.vuosi = 901;
  m.nykyjoukkue = 1;
  m.nykyglad = 1;
  m.kuukauden_tarjoukset = {0, 1, 2, 3, 4, 5, 6, 7};
  return m;
}

// What a save file keeps of a world: everything else is rebuilt or transient.
inline Maailma tallennettavaOsa(const Maailma& m) {
  Maailma osa;
  for (int16_t t = 1; t <= joukkueita; ++t) osa.joukkueet[t] = m.joukkueet[t];
  for (std::size_t i = 1; i < m.varvattavat.size(); ++i) osa.varvattavat[i] = m.varvattavat[i];
  for (std::size_t i = 1; i < m.kaikkien_aikojen.size(); ++i) osa.kaikkien_aikojen[i] = m.kaikkien_aikojen[i];
  osa.kuukausi = m.kuukausi;
  osa.vuosi = m.vuosi;
  osa.kuukauden_rotu = m.kuukauden_rotu;
  osa.vaikeus = m.vaikeus;
  osa.nykyjoukkue = m.nykyjoukkue;
  osa.nykyglad = m.nykyglad;
  for (std::size_t i = 1; i < m.kuukauden_tarjoukset.size(); ++i)
    osa.kuukauden_tarjoukset[i] = m.kuukauden_tarjoukset[i];
  osa.varvays = m.varvays;
  osa.tarjousvuoro = m.tarjousvuoro;
  osa.tarjouskierros = m.tarjouskierros;
  osa.varvattavia = m.varvattavia;
  return osa;
}

}  // namespace ulvera
