// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/tekoaly.h"

#include <gtest/gtest.h>

#include "lahitaistelu_kehys.h"
#include "magic/loitsukirja.h"

namespace ulvera {
namespace {

constexpr int16_t miekka = 2;
constexpr int16_t varsijousi = 6;

int16_t pysaytysloitsu(const Luettelot& l) {
  for (int16_t n = 1; n <= loitsuja; ++n) {
    if (l.loitsukirja[n].tyyppi == tyyppi_pysaytys) return n;
  }
  return 0;
}

// Borin with a short sword (middle damage 4) and a crossbow (middle damage 6) far
// from Crane and Drake. The turn loop is marked running, so a pass only raises its flag.
class Tekoaly : public Taistelukehys {
 protected:
  Tekoaly() {
    peli.maailma.taistelu.vuoro_silmukassa = 1;
    Gladiaattori& borin = aseta(oma, 1, 3, 1);
    borin.lahiase_laji = miekka;
    borin.lahiase = 2;
    borin.heittoase_laji = varsijousi;
    borin.heittoase = 3;
    borin.ammukset = 20;
    aseta(kone, 1, 2, 8);
    aseta(kone, 2, 5, 8);
  }

  Gladiaattori& borin() { return g(oma, 1); }
  // Melee value e * 4 and missile value k * 6 against unarmoured enemies.
  void taidot(int16_t lahi, int16_t ampuma) {
    borin().kyky[1][miekka] = borin().kyky[2][miekka] = lahi;
    borin().kyky[1][varsijousi] = ampuma;
  }

  enum class Teko { Ampui, Kaveli, Ohitti };
  Teko teko() {
    const int16_t ammukset = borin().ammukset;
    const int16_t y = borin().paikka_y;
    tietokoneToimii(peli);
    if (borin().ammukset != ammukset) return Teko::Ampui;
    if (borin().paikka_y != y) return Teko::Kaveli;
    EXPECT_TRUE(peli.maailma.taistelu.vuoro_pyydetty != 0);
    return Teko::Ohitti;
  }
};

TEST_F(Tekoaly, ArvotKeskivahingostaJaPanssarista) {
  taidot(40, 50);
  borin().kyky[2][miekka] = 31;  // (40 + 31) / 2 rounded down
  borin().voima = 14;            // +2
  g(kone, 1).panssari = 4;
  g(kone, 2).panssari = 1;
  aseta(kone, 3, 0, 9).kesto_nyt = 0;  // lying: his armour does not count
  g(kone, 3).panssari = 10;
  EXPECT_EQ(vihollistenPanssari(peli, oma), 2);
  EXPECT_EQ(lahiarvo(peli, oma, 1), 35 * (4 + 2 - 2));
  EXPECT_EQ(ampumisarvo(peli, oma, 1), 50 * (6 - 2));

  borin().ammukset = 0;
  EXPECT_EQ(ampumisarvo(peli, oma, 1), ei_arvoa);
  EXPECT_TRUE(esitys.tapahtumat.empty());

  g(kone, 1).kesto_nyt = g(kone, 2).kesto_nyt = 0;
  EXPECT_EQ(vihollistenPanssari(peli, oma), 0);
}

TEST_F(Tekoaly, Ammuttava) {
  struct Tapaus {
    const char* nimi;
    int16_t kesto1, panssari1, vaisto1, vastustus1;
    int16_t kesto2, panssari2, vaisto2, vastustus2;
    int16_t ammus, loitsu;
  };
  const Tapaus tapaukset[] = {
      {"heikompi", 10, 0, 0, 0, 8, 1, 2, 0, 2, 2},
      {"tasan: pienempi paikka", 10, 0, 3, 0, 9, 2, 0, 0, 1, 1},
      {"väistö ja vastustus", 10, 0, 30, 0, 12, 0, 0, 30, 2, 1},
      {"tajuton ei kelpaa", 0, 0, 0, 0, 30, 5, 60, 0, 2, 2},
      {"ei ketään", 0, 0, 0, 0, -4, 0, 0, 0, 0, 0},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    Gladiaattori& a = g(kone, 1);
    Gladiaattori& b = g(kone, 2);
    a.kesto_nyt = t.kesto1, a.panssari = t.panssari1, a.kyky[1][7] = t.vaisto1,
    a.loitsunvastustus = t.vastustus1;
    b.kesto_nyt = t.kesto2, b.panssari = t.panssari2, b.kyky[1][7] = t.vaisto2,
    b.loitsunvastustus = t.vastustus2;
    EXPECT_EQ(ammuttava(peli, ammuttava_ammus), t.ammus);
    EXPECT_EQ(ammuttava(peli, ammuttava_loitsu), t.loitsu);
  }
}

TEST_F(Tekoaly, ValintaArvoista) {
  struct Tapaus {
    const char* nimi;
    int16_t lahi, ampuma;
    int16_t lahiase;
    bool heittoase;
    Teko teko;
  };
  const Tapaus tapaukset[] = {
      {"ilman heittoasetta kävellään", 10, 0, 2, false, Teko::Kaveli},
      {"lähi parempi", 50, 30, 2, true, Teko::Kaveli},                    // 200 > 180
      {"ampuminen parempi", 40, 30, 2, true, Teko::Ampui},                // 160 < 180
      {"tasan ammutaan", 60, 40, 2, true, Teko::Ampui},                   // 240 = 240
      {"yli 250: lähi ei riitä", 90, 50, 2, true, Teko::Ampui},           // 360 - 750 < 300
      {"yli 250: lähi yli 750 parempi", 90, 50, 10, true, Teko::Kaveli},  // 90 * 21 - 750 > 300
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    aseta(oma, 1, 3, 1);
    borin().ammukset = 20;
    borin().lataamatta = 0;
    borin().lahiase = t.lahiase;
    borin().heittoase = t.heittoase ? int16_t{3} : int16_t{0};
    taidot(t.lahi, t.ampuma);
    peli.maailma.taistelu.vuoro_pyydetty = 0;
    EXPECT_EQ(teko(), t.teko);
  }
}

TEST_F(Tekoaly, LadattavaVarsijousiLadataan) {
  taidot(10, 50);
  borin().lataamatta = 1;
  tietokoneToimii(peli);
  EXPECT_EQ(borin().lataamatta, 0);
  EXPECT_EQ(borin().ammukset, 20);
  EXPECT_EQ(peli.naytto.teksti, "Borin latasi varsijousensa.");
  EXPECT_TRUE(peli.vuoro.ok_odottaa);
}

TEST_F(Tekoaly, Pysaytysloitsu) {
  const int16_t loitsu = pysaytysloitsu(peli.luettelot);
  ASSERT_NE(loitsu, 0);
  borin().vaikutus[4] = {0, loitsu, 3, 1};
  taidot(90, 50);

  // Held still: a usable crossbow beats the melee value 0.
  EXPECT_EQ(teko(), Teko::Ampui);

  // Nothing to shoot with: he passes where he stands.
  borin().heittoase = 0;
  peli.maailma.taistelu.vuoro_pyydetty = 0;
  EXPECT_EQ(teko(), Teko::Ohitti);

  // An enemy beside him is still struck.
  aseta(kone, 1, 4, 2);
  peli.maailma.taistelu.vuoro_pyydetty = 0;
  tietokoneToimii(peli);
  EXPECT_EQ(peli.naytto.teksti.rfind("Borin hyökkää aseenaan Lyhyt Miekka", 0), 0U);
  EXPECT_FALSE(peli.maailma.taistelu.vuoro_pyydetty != 0);
}

TEST_F(Tekoaly, ToimintoaIlmanKohdettaEiValita) {
  taidot(90, 10);
  // Crane walled into a corner by Borin's team-mates; Drake lies.
  aseta(kone, 1, 0, 9);
  aseta(oma, 2, 0, 8);
  aseta(oma, 3, 1, 8);
  aseta(oma, 4, 1, 9);
  g(kone, 2).kesto_nyt = 0;
  // Walking is out, so the crossbow is used although its value is lower...
  EXPECT_EQ(teko(), Teko::Ampui);
  // ...and with nothing to shoot either he passes.
  borin().heittoase = 0;
  peli.maailma.taistelu.vuoro_pyydetty = 0;
  EXPECT_EQ(teko(), Teko::Ohitti);
}

}  // namespace
}  // namespace ulvera
