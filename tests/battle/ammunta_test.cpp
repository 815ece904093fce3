// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/ammunta.h"

#include <gtest/gtest.h>

#include "battle/lahitaistelu.h"
#include "lahitaistelu_kehys.h"

namespace ulvera {
namespace {

// Weapon kind number given to Borin's ranged weapon here; JousiEiTarvitseLatausta switches it to
// kind 5 to show a weapon that needs no reload.
constexpr int16_t varsijousi = 6;

// Borin with a crossbow at (3, 1); Crane two rows below, Ace beside Borin.
class Ammunta : public Taistelukehys {
 protected:
  // aseta takes team, slot, x and y: Borin goes to (3, 1), Ace to (4, 1) and Crane to (3, 3).
  // Skill 50 in kyky[1] for this kind is the "(50)" in the attack text, and 20 arrows make each
  // spent shot visible.
  Ammunta() {
    Gladiaattori& borin = aseta(oma, 1, 3, 1);
    borin.heittoase_laji = varsijousi;
    borin.heittoase = 3;  // Varsijousi 1d8+2
    borin.kyky[1][varsijousi] = 50;
    borin.ammukset = 20;
    aseta(oma, 2, 4, 1);
    aseta(kone, 1, 3, 3);
  }

  Gladiaattori& borin() { return g(oma, 1); }
  std::vector<std::string> viestit() const { return esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti); }

  // Plays one whole shot at Crane. ammu must open the target screen with the aiming prompt and
  // cursor, then ammuKohteeseen resolves the shot and goes back to Taistelu with OK pending. OK is
  // cleared first so that the last check proves this shot set it.
  void ammuCranea() {
    peli.vuoro.ok_odottaa = false;
    ammu(peli);
    ASSERT_EQ(peli.vuoro.koodi, Ruutu::AmpumisKohde);
    EXPECT_EQ(peli.naytto.teksti, ampumiskehote);
    EXPECT_TRUE(peli.naytto.tahtayskursori);
    ammuKohteeseen(peli, hahmo(kone, 1));
    EXPECT_EQ(peli.vuoro.koodi, Ruutu::Taistelu);
    EXPECT_FALSE(peli.naytto.tahtayskursori);
    EXPECT_TRUE(peli.vuoro.ok_odottaa);
  }
};

// Each crossbow shot spends one arrow and leaves lataamatta at 1. The next ammu reloads instead of
// aiming: it uses up the turn (OK pending) but no arrow. The third call shoots again, 20 → 19 →
// 18.
TEST_F(Ammunta, VarsijousiLadataanJokaisenLaukauksenJalkeen) {
  ammuCranea();
  EXPECT_EQ(borin().ammukset, 19);
  EXPECT_EQ(borin().lataamatta, 1);
  // Only the start of the dodge line is matched, so the check does not depend on the roll.
  EXPECT_NE(peli.naytto.teksti.find("Crane väistää  ("), std::string::npos) << peli.naytto.teksti;

  peli.vuoro.ok_odottaa = false;
  ammu(peli);
  EXPECT_EQ(peli.naytto.teksti, "Borin latasi varsijousensa.");
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Taistelu);
  EXPECT_TRUE(peli.vuoro.ok_odottaa);
  EXPECT_EQ(borin().lataamatta, 0);
  EXPECT_EQ(borin().ammukset, 19);

  ammuCranea();
  EXPECT_EQ(borin().ammukset, 18);
  EXPECT_EQ(borin().lataamatta, 1);
}

// Kind 5 spends an arrow like the crossbow, but lataamatta stays 0.
TEST_F(Ammunta, JousiEiTarvitseLatausta) {
  borin().heittoase_laji = 5;
  ammuCranea();
  EXPECT_EQ(borin().ammukset, 19);
  EXPECT_EQ(borin().lataamatta, 0);
}

// The seed is picked so that the first d100 roll is above 90. Attack 50 against dodge 12 gives
// 88%, so the shot misses. The dodger still gains one point of kokemus[1][7], and the arrow is
// spent anyway.
TEST_F(Ammunta, OhiAmpuminenAntaaVaistomerkin) {
  kylva(siemenJolle([](Noppa& n) { return n.noppa(100) > 90; }));
  g(kone, 1).kyky[1][7] = 12;
  ammuCranea();
  EXPECT_EQ(peli.naytto.teksti,
            "Borin hyökkää aseenaan Varsijousi (50).\n"
            "Crane väistää  (12).\n"
            "=> Osumismahdollisuus on 88%.\n"
            "Borin ei osu.");
  EXPECT_EQ(g(kone, 1).kokemus[1][7], 1);
  EXPECT_EQ(borin().ammukset, 19);
}

// Each case restores Borin from a copy and zeroes one field through a pointer to member. Drake
// (kone slot 2) goes to (2, 2), diagonal to Borin, or far off at (6, 9). The refusal must record
// exactly one message and keep the screen code. It must also leave the text empty and leave OK
// hidden. The last two cases start on an aiming screen, and the message they give is the aiming
// prompt.
TEST_F(Ammunta, KieltaytymisetPitavatVuoron) {
  struct Tapaus {
    const char* nimi;
    int16_t Gladiaattori::*kentta;  // Borin's field set to 0, or none
    bool vieressa;                  // Drake standing diagonally next to Borin
    Ruutu koodi;
    const char* viesti;
  };
  const Tapaus tapaukset[] = {
      {"vihollinen vinosti vieressä", nullptr, true, Ruutu::Taistelu,
       "Borin on vihollisen kanssa lähitaistelussa, eikä siksi voi ampua jousella."},
      {"ei heittoasetta", &Gladiaattori::heittoase, false, Ruutu::Taistelu, "Ei ole heittoasetta."},
      {"ammukset lopussa", &Gladiaattori::ammukset, false, Ruutu::Taistelu, "Ammukset ovat loppuneet."},
      {"jo tähtäämässä", nullptr, false, Ruutu::AmpumisKohde, ampumiskehote},
      {"loitsun kohde", nullptr, false, Ruutu::LoitsuKohde, ampumiskehote},
  };
  const Gladiaattori alussa = borin();
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    esitys.tapahtumat.clear();
    borin() = alussa;
    if (t.kentta != nullptr) borin().*t.kentta = 0;
    aseta(kone, 2, t.vieressa ? 2 : 6, t.vieressa ? 2 : 9);
    peli.vuoro.koodi = t.koodi;
    peli.naytto.teksti.clear();
    ammu(peli);
    EXPECT_EQ(viestit(), std::vector<std::string>{t.viesti});
    EXPECT_EQ(peli.vuoro.koodi, t.koodi);
    EXPECT_EQ(peli.naytto.teksti, "");
    EXPECT_FALSE(peli.vuoro.ok_odottaa);
  }
}

// A neighbour at kesto_nyt 0 does not count as a melee opponent, so aiming starts and no message
// is shown.
TEST_F(Ammunta, TajutonNaapuriEiEstaAmpumasta) {
  aseta(kone, 2, 2, 2).kesto_nyt = 0;
  ammu(peli);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::AmpumisKohde);
  EXPECT_TRUE(viestit().empty());
}

// Self, a teammate and an enemy at kesto_nyt -3 are all refused. The refusal goes to the screen
// text and returns to Taistelu with the cursor off. It spends no arrow and sets no OK, so the loop
// needs no reset between cases.
TEST_F(Ammunta, VaaratKohteetEivatKuluta) {
  struct Tapaus {
    int16_t joukkue, glad;
    const char* kommentti;
  };
  const Tapaus tapaukset[] = {
      {oma, 1, "Borin ei voi eikä halua ampua itseään."},
      {oma, 2, "Borin kieltäytyy jyrkästi ampumasta joukkuetoveriaan."},
      {kone, 2, "Gladiaattorien Liiton säännöt kieltävät tajuttomien ampumisen."},
  };
  aseta(kone, 2, 5, 8).kesto_nyt = -3;
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.kommentti);
    ammu(peli);
    ammuKohteeseen(peli, hahmo(t.joukkue, t.glad));
    EXPECT_EQ(peli.naytto.teksti, t.kommentti);
    EXPECT_EQ(peli.vuoro.koodi, Ruutu::Taistelu);
    EXPECT_FALSE(peli.naytto.tahtayskursori);
    EXPECT_EQ(borin().ammukset, 20);
    EXPECT_FALSE(peli.vuoro.ok_odottaa);
  }
}

}  // namespace
}  // namespace ulvera
