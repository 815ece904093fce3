// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/taistelijatyypit.h"

#include <gtest/gtest.h>

#include <set>

#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

// Only the fields the type rules read are set; everything else keeps its default.
Gladiaattori gladiaattori(int16_t voima, int16_t nopeus, int16_t mana, int16_t rotu = 0, int16_t palkka = 0) {
  Gladiaattori g;
  g.voima = voima;
  g.nopeus = nopeus;
  g.mana = mana;
  g.rotu = rotu;
  g.palkka = palkka;
  return g;
}

// Target shares are 50, 25 and 25 by type index, with index 0 unused; gladiators fill slots from 1
// upwards.
Joukkue joukkue(std::initializer_list<Gladiaattori> gladiaattorit, int32_t rahat = 0) {
  Joukkue j;
  j.tyyppiosuudet = {0, 50, 25, 25};
  j.rahat = rahat;
  for (const auto& g : gladiaattorit) j.gladiaattorit[++j.lkm] = g;
  return j;
}

// Each archetype leads in one attribute by 5, so its type is plain.
const Gladiaattori voimamies = gladiaattori(15, 10, 5);
const Gladiaattori nopea = gladiaattori(10, 15, 5);
const Gladiaattori loitsija = gladiaattori(10, 10, 15);

// The largest attribute decides; mana wins any tie it is part of, and a tie of strength and speed
// alone goes to speed.
TEST(Taistelijatyyppi, ManaVoittaaTasapelinVoimaJaNopeusEivat) {
  struct Tapaus {
    int16_t voima, nopeus, mana, tyyppi;
  };
  const Tapaus tapaukset[] = {
      {12, 12, 12, manatyyppi},    // all equal: caster
      {12, 12, 11, nopeustyyppi},  // strength = speed > mana: speed fighter
      {13, 12, 11, voimatyyppi},  {12, 13, 11, nopeustyyppi},
      {14, 9, 14, manatyyppi},  // mana equal to the larger one
      {14, 9, 13, voimatyyppi},   {3, 18, 17, nopeustyyppi},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(taistelijatyyppi(gladiaattori(t.voima, t.nopeus, t.mana)), t.tyyppi)
        << t.voima << " " << t.nopeus << " " << t.mana;
  }
}

// The case list pins which type a team is short of, ties going to the smaller type constant.
TEST(TarvittavaTyyppi, OsuuksienMukaanTasapelissaPienempiTyyppi) {
  struct Tapaus {
    Joukkue joukkue;
    int16_t tyyppi;
  };
  const Tapaus tapaukset[] = {
      {joukkue({}), voimatyyppi},
      {joukkue({loitsija}), voimatyyppi},  // at most one gladiator: strength whatever he is
      {joukkue({loitsija, loitsija}), voimatyyppi},
      {joukkue({voimamies, voimamies}), nopeustyyppi},
      {joukkue({voimamies, voimamies, nopea}), manatyyppi},
      {joukkue({voimamies, voimamies, nopea, loitsija}), voimatyyppi},  // 0.04 each
      {joukkue({voimamies, nopea, loitsija, voimamies, voimamies}), nopeustyyppi},
      {joukkue({nopea, nopea, loitsija}), voimatyyppi},
  };
  for (std::size_t i = 0; i < std::size(tapaukset); ++i) {
    EXPECT_EQ(tarvittavaTyyppi(tapaukset[i].joukkue), tapaukset[i].tyyppi) << i;
  }
}

// A zero target share keeps a type out even when the team has none of it: three strength fighters
// lead to mana, not speed.
TEST(TarvittavaTyyppi, TyyppiIlmanTavoiteosuuttaEiKoskaanTarvita) {
  Joukkue j = joukkue({voimamies, voimamies, voimamies});
  j.tyyppiosuudet = {0, 50, 0, 25};
  EXPECT_EQ(tarvittavaTyyppi(j), manatyyppi);
}

// Team 0 holds the candidate pool and team 5 is the team being filled.
class Aloitusjoukkue : public ::testing::Test, public Testipeli<7> {
 protected:

  Joukkue& ehdokkaat() { return peli.maailma.joukkueet[0]; }
  Joukkue& valmisteltava(int32_t rahat) {
    Joukkue& j = peli.maailma.joukkueet[5];
    j = joukkue({}, rahat);
    return j;
  }
  void asetaEhdokkaat(std::initializer_list<Gladiaattori> gladiaattorit) {
    ehdokkaat() = joukkue(gladiaattorit);
  }
};

// Race, type and fee (5 x salary) of hand-made candidates.
const Gladiaattori ehdokasA = gladiaattori(15, 10, 5, 1, 100);  // strength, 500
const Gladiaattori ehdokasB = gladiaattori(16, 10, 5, 2, 300);  // strength, 1500
const Gladiaattori ehdokasC = gladiaattori(17, 10, 5, 3, 300);  // strength, 1500
const Gladiaattori ehdokasD = gladiaattori(10, 15, 5, 4, 50);   // speed, 250
const Gladiaattori ehdokasE = gladiaattori(10, 10, 15, 2, 10);  // caster, 50, B's race
const Gladiaattori ehdokasF = gladiaattori(10, 10, 15, 5, 20);  // caster, 100

// With 3400 kr: B (1500) beats A as dearest, leaving 1900; C (1500) is again strength since one
// gladiator still needs strength, leaving 400; D (250) fills speed, leaving 150; E is passed over
// for B's race and F (100) takes mana, leaving 50.
TEST_F(Aloitusjoukkue, KalleinTarvittuaTyyppiaIlmanToistaRotuaJaEhdokkaatSiirtyvat) {
  asetaEhdokkaat({ehdokasA, ehdokasB, ehdokasC, ehdokasD, ehdokasE, ehdokasF});
  Joukkue& j = valmisteltava(3400);
  palkkaaEhdokkaista(peli.maailma, 5);

  // B before C on equal fees; D as the speed fighter; E is skipped for B's race.
  ASSERT_EQ(j.lkm, 4);
  EXPECT_EQ(j.gladiaattorit[1], ehdokasB);
  EXPECT_EQ(j.gladiaattorit[2], ehdokasC);
  EXPECT_EQ(j.gladiaattorit[3], ehdokasD);
  EXPECT_EQ(j.gladiaattorit[4], ehdokasF);
  EXPECT_EQ(j.rahat, 3400 - 1500 - 1500 - 250 - 100);

  // The rest close up in their order and the freed slots are empty.
  ASSERT_EQ(ehdokkaat().lkm, 2);
  EXPECT_EQ(ehdokkaat().gladiaattorit[1], ehdokasA);
  EXPECT_EQ(ehdokkaat().gladiaattorit[2], ehdokasE);
  for (int i = 3; i <= 9; ++i) EXPECT_EQ(ehdokkaat().gladiaattorit[i], Gladiaattori{}) << i;
}

// B takes 1500 of 1600; the next need is strength and A costs 500, so hiring ends rather than
// moving to another type.
TEST_F(Aloitusjoukkue, PysahtyyKunTarvittuaTyyppiaEiVoiMaksaa) {
  asetaEhdokkaat({ehdokasA, ehdokasB, ehdokasF});
  Joukkue& j = valmisteltava(1600);
  palkkaaEhdokkaista(peli.maailma, 5);
  // 100 kr left: the caster F would be affordable, but a strength fighter is needed.
  EXPECT_EQ(j.lkm, 1);
  EXPECT_EQ(j.rahat, 100);
  EXPECT_EQ(ehdokkaat().lkm, 2);
}

// A fee of 10000 is refused even with 30000 kr, while 9995 is accepted.
TEST_F(Aloitusjoukkue, YksiPalkkausEnintaan9999) {
  const Gladiaattori liianKallis = gladiaattori(18, 10, 5, 6, 2000);  // 10000
  const Gladiaattori rajalla = gladiaattori(15, 10, 5, 7, 1999);      // 9995
  asetaEhdokkaat({liianKallis, rajalla});
  Joukkue& j = valmisteltava(30000);
  palkkaaEhdokkaista(peli.maailma, 5);
  ASSERT_EQ(j.lkm, 1);
  EXPECT_EQ(j.gladiaattorit[1], rajalla);
}

// Over 150 seeds the drawn pool and hires must keep every rule: at most four hires, distinct
// races, each hire of the type needed at that step, and exactly five salaries paid per hire.
TEST_F(Aloitusjoukkue, ArvotutJoukkueetPysyvatSaannoissa) {
  int taysia = 0;
  for (uint32_t siemen = 0; siemen < 150; ++siemen) {
    peli.noppa.kylva(siemen);
    // Starting money cycles through 1000, 3000, 5000 and 7000 kr.
    const int32_t alkurahat = 1000 + 2000 * static_cast<int32_t>(siemen % 4);
    Joukkue& j = valmisteltava(alkurahat);
    aloitusjoukkue(peli, 5);

    ASSERT_LE(j.lkm, 4) << siemen;
    // Hired and remaining candidates always add up to nine.
    EXPECT_EQ(ehdokkaat().lkm, 9 - j.lkm) << siemen;
    std::set<int16_t> rodut;
    int32_t maksettu = 0;
    // The team is rebuilt in hiring order so the needed type can be checked before each hire is
    // added.
    Joukkue kasvava = joukkue({});
    for (int g = 1; g <= j.lkm; ++g) {
      const Gladiaattori& glad = j.gladiaattorit[g];
      EXPECT_TRUE(rodut.insert(glad.rotu).second) << siemen;
      EXPECT_EQ(taistelijatyyppi(glad), tarvittavaTyyppi(kasvava)) << siemen << " " << g;
      kasvava.gladiaattorit[++kasvava.lkm] = glad;
      maksettu += 5 * glad.palkka;
    }
    EXPECT_EQ(j.rahat, alkurahat - maksettu) << siemen;
    EXPECT_GE(j.rahat, 0) << siemen;
    taysia += j.lkm == 4 ? 1 : 0;
  }
  // At least one seed must reach a full four hires, or the limit would go untested.
  EXPECT_GT(taysia, 0);
}

// With seven gladiators and two reserved places the call must leave the whole world unchanged,
// candidate pool included.
TEST_F(Aloitusjoukkue, TaysiJoukkueEiSaaMitaanEikaEhdokkaitaArvota) {
  asetaEhdokkaat({ehdokasA});
  Joukkue& j = valmisteltava(5000);
  j.lkm = 7;
  j.varatut = 2;
  const Maailma ennen = peli.maailma;
  aloitusjoukkue(peli, 5);
  EXPECT_EQ(peli.maailma, ennen);
}

}  // namespace
}  // namespace ulvera
