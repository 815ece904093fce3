// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/tekoaly_loitsut.h"

#include <gtest/gtest.h>

#include "battle/tekoaly.h"
#include "loitsukehys.h"
#include "battle/loitsinta.h"

namespace ulvera {
namespace {

using namespace loitsunro;

// The computer's side: Crane of team 2 acts against Borin and Ace.
class TekoalyLoitsut : public Loitsukehys {
 protected:
  // Makes team 2's gladiator 1 (Crane) the actor, with the own team as his opponent.
  TekoalyLoitsut() {
    Maailma& m = peli.maailma;
    m.nykyjoukkue = kone;
    m.nykyglad = 1;
    m.vastustaja = oma;
    m.taistelu.vuoro_silmukassa = 1;  // a pass only raises the loop's flag
  }
  // Puts the spell with the given skill into Crane's spell slot; the first field is left 0.
  void opetaCrane(int16_t paikka, int16_t loitsu, int16_t taito) { crane().loitsut[paikka] = {0, loitsu, taito}; }
  // Starts at -1, a value no slot takes, so the test can see what loitsuarvo wrote.
  int16_t valinta() {
    int16_t paikka = -1;
    loitsuarvo(peli, kone, 1, paikka);
    return paikka;
  }
};

// The first spell is worth 480 against 360 for the second. An equal value in a later slot wins the
// tie, too little mana rules a spell out, and with no usable spell the call returns ei_arvoa and
// slot 0.
TEST_F(TekoalyLoitsut, ArvoOnArvoKertaaKaksiKertaaTaitoJaTasapelissaMyohempi) {
  opetaCrane(1, synkka_tuomio, 40);  // 6 * 2 * 40 = 480
  opetaCrane(2, henkinen, 90);       // 2 * 2 * 90 = 360
  // A wounded Drake gives the healing spell a target.
  drake().kesto_nyt = 5;
  int16_t paikka = 0;
  EXPECT_EQ(loitsuarvo(peli, kone, 1, paikka), 480);
  EXPECT_EQ(paikka, 1);
  opetaCrane(3, synkka_tuomio, 40);
  EXPECT_EQ(valinta(), 3) << "equal values go to the later slot";
  // At 5 mana the attack spell cannot be paid for, but healing still can.
  crane().mana_nyt = 5;
  EXPECT_EQ(valinta(), 2) << "too little mana for the attack";
  // At 1 mana no spell can be cast.
  crane().mana_nyt = 1;
  EXPECT_EQ(loitsuarvo(peli, kone, 1, paikka), ei_arvoa);
  EXPECT_EQ(paikka, 0);
}

// For each case, the last argument true asks as the computer and false as a human. Each row
// records the answer for both.
TEST_F(TekoalyLoitsut, KoneOnTarkempiKuinIhminen) {
  struct Tapaus {
    int16_t loitsu;
    void (*valmistele)(TekoalyLoitsut&);
    bool kone, ihminen;
  };
  const Tapaus tapaukset[] = {
      // Healing: a lack of a * 5 is not enough for the computer, 1 point is for a human.
      {henkinen, [](TekoalyLoitsut& k) { k.drake().kesto_nyt = 10; }, false, true},
      {henkinen, [](TekoalyLoitsut& k) { k.drake().kesto_nyt = 9; }, true, true},
      {henkinen, [](TekoalyLoitsut& k) { k.drake().kesto_nyt = 19; }, false, true},
      // Mana: the computer drains only what it can hold in full.
      {lieva_manaimu, [](TekoalyLoitsut& k) { k.crane().mana_nyt = 35; }, false, true},
      {lieva_manaimu, [](TekoalyLoitsut& k) { k.borin().mana_nyt = k.ace().mana_nyt = 9; }, false, true},
      {lieva_manaimu, [](TekoalyLoitsut&) {}, true, true},
      // Dispel: a curse-free own side and enemies without good effects.
      {loitsutuho, [](TekoalyLoitsut& k) { k.drake().vaikutus[vaikutus_siunaus] = {0, janiksenkapala, 3, 1}; },
       false, true},
      {loitsutuho, [](TekoalyLoitsut& k) { k.borin().vaikutus[vaikutus_kirous] = {0, paha_silma, 3, 1}; }, false,
       true},
      {loitsutuho, [](TekoalyLoitsut& k) { k.borin().vaikutus[vaikutus_siunaus] = {0, janiksenkapala, 3, 1}; }, true,
       true},
      // Only an unconscious enemy carries the blessing: no target, for neither.
      {loitsutuho,
       [](TekoalyLoitsut& k) {
         k.borin().vaikutus[vaikutus_siunaus] = {0, janiksenkapala, 3, 1};
         k.borin().kesto_nyt = 0;
       },
       false, false},
  };
  for (const Tapaus& t : tapaukset) {
    // All four gladiators are reset in each case, so only the row's own setup decides.
    for (auto* gl : {&borin(), &ace(), &crane(), &drake()}) {
      gl->vaikutus = {};
      gl->mana_nyt = 30;
      gl->kesto_nyt = 20;
    }
    t.valmistele(*this);
    SCOPED_TRACE(t.loitsu);
    EXPECT_EQ(loitsuTarpeen(peli, kone, 1, oma, t.loitsu, true), t.kone);
    EXPECT_EQ(loitsuTarpeen(peli, kone, 1, oma, t.loitsu, false), t.ihminen);
  }
  EXPECT_TRUE(esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti).size() == 1) << "the computer asks silently";
}

// Effects in a good slot add to the value and effects in bad slots subtract from it, so the total
// here is -10.
TEST_F(TekoalyLoitsut, VaikutusarvoLasketaanPaikoittain) {
  Gladiaattori& b = borin();
  b.vaikutus[vaikutus_suojaus] = {0, tosi_panssari, 3, 2};   // 3 * 4, the multiplier not counted
  b.vaikutus[vaikutus_hamays] = {0, nikotuskohtaus, 2, 1};   // -8
  b.vaikutus[vaikutus_pysaytys] = {0, tervalatakko, 4, 1};   // -4
  b.vaikutus[vaikutus_kirous] = {0, paha_silma, 5, 1};       // -10
  EXPECT_EQ(vaikutusarvo(peli, oma, 1), 12 - 8 - 4 - 10);
}

// Borin gets more spell resistance and strength than the others, and Drake less strength and a
// wound. Each row records the gladiator a spell of that type then picks.
TEST_F(TekoalyLoitsut, KohteetTyypeittain) {
  borin().loitsunvastustus = 30;
  ace().loitsunvastustus = 20;
  borin().voima = 18;
  drake().voima = 15;
  drake().kesto_nyt = 12;
  struct Tapaus {
    int16_t loitsu;
    int16_t joukkue, glad;
  };
  for (const Tapaus t : {Tapaus{nikotuskohtaus, oma, 2}, Tapaus{paha_silma, oma, 2}, Tapaus{tervalatakko, oma, 1},
                         Tapaus{voiman_tunto, kone, 2}, Tapaus{henkinen, kone, 2}, Tapaus{lieva_manaimu, oma, 2}}) {
    SCOPED_TRACE(t.loitsu);
    const Loitsunkohde k = loitsunKohde(peli, t.loitsu);
    EXPECT_EQ(k.joukkue, t.joukkue);
    EXPECT_EQ(k.glad, t.glad);
  }
  // The enemy's 9-round blessing outranks Crane's 2-round curse, so the dispel goes to the enemy
  // side.
  ace().vaikutus[vaikutus_siunaus] = {0, janiksenkapala, 9, 1};
  crane().vaikutus[vaikutus_kirous] = {0, paha_silma, 2, 1};
  const Loitsunkohde k = loitsunKohde(peli, loitsutuho);
  EXPECT_EQ(k.joukkue, oma) << "the enemy's bigger blessing before the own small curse";
  EXPECT_EQ(k.glad, 2);
}

TEST_F(TekoalyLoitsut, EpaonnistunutLoitsuMaksaaManan) {
  opetaCrane(1, henkinen, 10);
  drake().kesto_nyt = 5;
  // A seed whose first d100 is above 10, Crane's skill, so the spell fails.
  kylva(siemenJolle([](Noppa& d) { return d.noppa(100) > 10; }));
  tietokoneToimii(peli);
  EXPECT_EQ(kommentti(), "Crane heitti loitsun nimeltä Henkinen parannus(10).\nLoitsu epäonnistui.");
  // The failed cast still spends mana.
  EXPECT_EQ(crane().mana_nyt, 28);
  EXPECT_TRUE(okNakyy());
}

TEST_F(TekoalyLoitsut, OnnistunutLoitsuKertooKohteen) {
  opetaCrane(1, henkinen, 90);
  drake().kesto_nyt = 5;
  kylva(matalat(2, 50));
  tietokoneToimii(peli);
  EXPECT_EQ(kommentti().substr(0, kommentti().find("\n\n")),
            "Crane heittää loitsun Henkinen parannus (90).\nLoitsu onnistuu.\nLoitsun kohde on Drake.\n"
            "Drake parannettiin 10 pisteen edestä.");
  // Drake goes from 5 to 15: 5 plus the 10 points healed.
  EXPECT_EQ(drake().kesto_nyt, 15);
}

// Whatever the battle looks like, a spell the computer picks has a target that
// the spell may take: conscious, on the right side, free of the same effect.
TEST_F(TekoalyLoitsut, ValittuLoitsuLoytaaAinaKohteen) {
  // A separate dice with its own seed keeps the 300 scenarios the same on every run, and leaves
  // the game's dice alone.
  Noppa tilanne(7);
  Gladiaattori* kaikki[] = {&borin(), &ace(), &crane(), &drake()};
  for (int kierros = 0; kierros < 300; ++kierros) {
    for (Gladiaattori* gl : kaikki) {
      gl->kesto_nyt = static_cast<int16_t>(tilanne.noppa(24) - 4);
      gl->mana_nyt = static_cast<int16_t>(tilanne.noppa(41) - 1);
      gl->vaikutus = {};
      // Each effect slot is filled about one time in three, with the last spell whose type maps to
      // that slot.
      for (int16_t s = 1; s <= 6; ++s) {
        if (tilanne.noppa(3) != 1) continue;
        int16_t loitsu = 0;
        for (int16_t n = 1; n <= loitsuja; ++n) {
          if (vaikutuspaikka(peli.luettelot.loitsukirja[n].tyyppi) == s) loitsu = n;
        }
        gl->vaikutus[s] = {0, loitsu, tilanne.noppa(5), 1};
      }
    }
    // Crane must be able to act, and at least one enemy must stand, or no spell could have a
    // target.
    crane().kesto_nyt = 10;
    if (borin().kesto_nyt < 1 && ace().kesto_nyt < 1) ace().kesto_nyt = 1;
    for (int16_t loitsu = 1; loitsu <= loitsuja; ++loitsu) {
      opetaCrane(1, loitsu, 50);
      // Only spells the AI actually picks have their targets checked.
      if (valinta() != 1) continue;
      const int16_t tyyppi = peli.luettelot.loitsukirja[loitsu].tyyppi;
      const Loitsunkohde k = loitsunKohde(peli, loitsu);
      SCOPED_TRACE(testing::Message() << "kierros " << kierros << " loitsu " << loitsu);
      ASSERT_NE(k.glad, 0);
      const Gladiaattori& kohde = g(k.joukkue, k.glad);
      EXPECT_GT(kohde.kesto_nyt, 0);
      // Resisted spells must hit the enemy side and the rest the own side. Dispel is exempt
      // because it may go to either side.
      const int16_t puoli = vastustettava(peli.luettelot, loitsu) ? oma : kone;
      if (tyyppi != tyyppi_poista_taikuus) {
        EXPECT_EQ(k.joukkue, puoli);
      }
      if (vaikutuspaikka(tyyppi) != 0) {
        // A spell that places an effect must not land on a gladiator who already has an effect of
        // that type.
        EXPECT_EQ(vaikuttavaLoitsu(peli.luettelot, kohde, tyyppi), 0);
      }
      if (tyyppi == tyyppi_poista_taikuus) {
        EXPECT_TRUE(onVaikutuksia(peli, k.joukkue, k.glad));
      }
      if (tyyppi == tyyppi_ime_mana) {
        EXPECT_GT(kohde.mana_nyt, 0);
      }
      if (tyyppi == tyyppi_parannus) {
        EXPECT_LT(kohde.kesto_nyt, kohde.kesto);
      }
    }
  }
}

}  // namespace
}  // namespace ulvera
