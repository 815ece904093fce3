// SPDX-License-Identifier: GPL-3.0-or-later
// Input boxes with a limit: each name prompt gives the length it states, and the
// scripted answer stops there as the player's typing would, counted in characters.

#include <gtest/gtest.h>

#include <functional>

#include "calendar/pelaajat.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "core/teksti.h"
#include "kulku/uusi_peli.h"
#include "races/nimen_vaihto.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

using Laji = SkriptattuEsitys::Laji;

// Counting bytes would cut differently: 16 characters of this text, "Äijät ja Öykkäri", take 20
// bytes, while 16 bytes end at "Äijät ja Öykk", three letters shorter.
const std::string pitka = "Äijät ja Öykkärit öisin";  // 23 characters, 28 bytes

// Each case gets a fresh scripted presentation holding one answer. The returned text must be the
// first `enintaan` characters, and the single recorded event must be a text query that carries the
// same limit.
TEST(TekstikyselynRaja, VastausKatkeaaMerkkeina) {
  struct Tapaus {
    std::string vastaus;
    std::size_t enintaan;
    std::string odotettu;
  };
  // A limit of 0 leaves the answer whole, and 23 equals its length, so neither cuts. The run of
  // two-byte letters stops at 16 letters, which is 32 bytes.
  const Tapaus tapaukset[] = {
      {pitka, 16, "Äijät ja Öykkäri"},
      {pitka, 20, "Äijät ja Öykkärit öi"},
      {pitka, 0, pitka},
      {pitka, 23, pitka},
      {"ääääääääääääääääää", 16, "ääääääääääääääää"},  // two bytes a letter
      {"Lyhyt", 16, "Lyhyt"},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.vastaus + " / " + std::to_string(t.enintaan));
    SkriptattuEsitys esitys;
    esitys.tekstit = {t.vastaus};
    EXPECT_EQ(esitys.kysyTeksti("Nimi?", "Otsikko", "", t.enintaan), t.odotettu);
    ASSERT_EQ(esitys.tapahtumat.size(), 1U);
    EXPECT_EQ(esitys.tapahtumat[0].laji, Laji::Tekstikysely);
    EXPECT_EQ(esitys.tapahtumat[0].enintaan, t.enintaan);
  }
}

// With no scripted text left, the answer is empty rather than the given default "Oletus", and the
// miss is counted.
TEST(TekstikyselynRaja, VastaamatonOnTyhja) {
  SkriptattuEsitys esitys;
  EXPECT_EQ(esitys.kysyTeksti("Nimi?", "", "Oletus", 16), "");
  EXPECT_EQ(esitys.vastaamattomat, 1);
}

// The prompts that state a length ask for it; the count of players has none.
TEST(TekstikyselynRaja, NimikyselytAntavatKehotteensaPituuden) {
  struct Tapaus {
    const char* nimi;
    std::function<void(Peli&)> kysy;
    std::vector<std::string> vastaukset;
    std::vector<std::size_t> rajat;  // of the input boxes in order
  };
  // Makes team 1 a human team with one named gladiator, sets it current at the city screen, and
  // marks the game as running, so the rename commands act on team 1, gladiator 1.
  const auto kaupungissa = [](Peli& peli) {
    peli.maailma.kaynnissa = true;
    peli.maailma.joukkueet[1].tietokone = 0;
    peli.maailma.joukkueet[1].nimi.aseta("Karhut");
    peli.maailma.joukkueet[1].lkm = 1;
    peli.maailma.joukkueet[1].gladiaattorit[1].nimi.aseta("Borin");
    peli.maailma.nykyjoukkue = 1;
    peli.maailma.nykyglad = 1;
    peli.vuoro.koodi = Ruutu::Kaupunki;
  };
  // A new game first asks the number of players, a box with limit 0, and then a name limited to
  // 16. A team name is limited to 16 and a gladiator's name to 20.
  const Tapaus tapaukset[] = {
      {"uusi peli", [](Peli& peli) { aloitaUusiPeli(peli); }, {"1", pitka}, {0, 16}},
      {"joukkueen nimi",
       [&](Peli& peli) {
         kaupungissa(peli);
         nimeaJoukkue(peli);
       },
       {pitka},
       {16}},
      {"gladiaattorin nimi",
       [&](Peli& peli) {
         kaupungissa(peli);
         vaihdaNimi(peli);
       },
       {pitka},
       {20}},
  };
  const Luettelot& luettelot = testiluettelot();
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    SkriptattuEsitys esitys;
    esitys.tekstit.assign(t.vastaukset.begin(), t.vastaukset.end());
    // One Yes is ready for any confirmation a prompt brings with it.
    esitys.kyllaEi = {true};
    Peli peli{luettelot, esitys, 1};
    t.kysy(peli);
    std::vector<std::size_t> rajat;
    // Only text queries are collected, in the order the boxes opened, so other events such as
    // questions do not shift the list.
    for (const auto& tapahtuma : esitys.tapahtumat) {
      if (tapahtuma.laji == Laji::Tekstikysely) rajat.push_back(tapahtuma.enintaan);
    }
    EXPECT_EQ(rajat, t.rajat);
  }
}

}  // namespace
}  // namespace ulvera
