// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/lahitaistelu.h"

#include <gtest/gtest.h>

#include "battle/kuukauden_rotu.h"
#include "core/teksti.h"
#include "lahitaistelu_kehys.h"
#include "magic/loitsukirja.h"

namespace ulvera {
namespace {

// Weapon kind used as both gladiators' lahiase_laji and as the column of kyky and kokemus. Row 1
// holds the attack skill and hit mark, row 2 the parry skill and parry mark.
constexpr int16_t miekka = 2;

// Borin with a dagger (attack 35 + 5) beside Crane with a short sword (parry 30 + 5).
class Lahitaistelu : public Taistelukehys {
 protected:
  // Borin at (2,2) and Crane at (2,3) share a column one square apart. The opening text reports 40
  // against 35 and a 55% chance, and the fist test reports 40 against 10 and 80%; both match 50 +
  // attack − parry.
  Lahitaistelu() {
    Gladiaattori& borin = aseta(oma, 1, 2, 2);
    borin.lahiase_laji = miekka;
    borin.lahiase = 1;  // Tikari 1d4+1, HB 5
    borin.kyky[1][miekka] = 35;
    Gladiaattori& crane = aseta(kone, 1, 2, 3);
    crane.lahiase_laji = miekka;
    crane.lahiase = 2;  // Lyhyt Miekka, PB 5
    crane.kyky[2][miekka] = 30;
  }

  // Seeds the dice: d100 gives `osuma`, then the dagger's d4 gives `tikari`.
  void heitot(int osuma, int tikari) {
    // The predicate draws the dice in the order lyo draws them (d100 first, then the dagger's d4).
    // The seed it finds therefore gives lyo exactly these two numbers.
    kylva(siemenJolle([&](Noppa& n) { return n.noppa(100) == osuma && n.noppa(4) == tikari; }));
  }

  // Opening lines lyo writes for any roll while the fixture's weapons, skills and health are
  // unchanged.
  static constexpr const char* alku =
      "Borin hyökkää aseenaan Tikari (40).\n"
      "Crane torjuu aseellaan Lyhyt Miekka (35).\n"
      "=> Osumismahdollisuus on 55%.\n";
};

// A roll of 5 is critical: (3 + 1) × 2 = 8 damage, leaving 12. A roll of 6 is an ordinary hit: 3 +
// 1 = 4, leaving 16. A roll of 56 is one above the 55% chance and misses. A hit gives Borin a mark
// and a miss gives Crane one.
TEST_F(Lahitaistelu, KriittinenTavallinenJaOhi) {
  struct Tapaus {
    int heitto;
    const char* loppu;
    int16_t kesto;
    int16_t osumamerkki, torjuntamerkki;
    int16_t kuva;
  };
  const Tapaus tapaukset[] = {
      {5,
       "Borin osuu kriittisesti  tehden tuplavahingon 8 pistettä.\n"
       "Vaatteet suojaa 0 pisteen verran, joten Crane kärsii 8 pistettä vahinkoa ja on siten vakavasti "
       "haavoittunut.\n",
       12, 1, 0, 1},
      {6,
       "Borin osuu  tehden vahinkoa 4 pistettä.\n"
       "Vaatteet suojaa 0 pisteen verran, joten Crane kärsii 4 pistettä vahinkoa ja on siten lievästi "
       "haavoittunut.\n",
       16, 1, 0, 11},
      {56, "Borin ei osu.", 20, 0, 1, 6},
  };
  // Each case starts from the same health, marks and waiting flag. The previous case's hit, mark
  // and OK prompt would otherwise carry over.
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.heitto);
    g(oma, 1).kokemus = {};
    g(kone, 1).kokemus = {};
    g(kone, 1).kesto_nyt = 20;
    peli.vuoro.ok_odottaa = false;
    heitot(t.heitto, 3);
    lyo(peli, kone, 1);
    EXPECT_EQ(peli.naytto.teksti, std::string{alku} + t.loppu);
    EXPECT_EQ(g(kone, 1).kesto_nyt, t.kesto);
    EXPECT_EQ(g(oma, 1).kokemus[1][miekka], t.osumamerkki);
    EXPECT_EQ(g(kone, 1).kokemus[2][miekka], t.torjuntamerkki);
    EXPECT_TRUE(efekti(kone, 1).nakyva);
    EXPECT_EQ(efekti(kone, 1).kuva, t.kuva);
    EXPECT_TRUE(peli.vuoro.ok_odottaa);
  }
}

// With lahiase_laji 0 Crane parries with his fist. The parry counts as 10 whatever kyky[2][0]
// holds, so the chance is 50 + 40 − 10 = 80. Roll 85 misses, yet no parry mark is given.
TEST_F(Lahitaistelu, NyrkkiTorjuuKymmenellaEikaSaaMerkkia) {
  Gladiaattori& crane = g(kone, 1);
  crane.lahiase_laji = 0;
  crane.kyky[2][0] = 80;
  heitot(85, 1);
  lyo(peli, kone, 1);
  EXPECT_EQ(peli.naytto.teksti,
            "Borin hyökkää aseenaan Tikari (40).\n"
            "Crane torjuu nyrkillään. (10).\n"
            "=> Osumismahdollisuus on 80%.\n"
            "Borin ei osu.");
  EXPECT_EQ(crane.kokemus, (decltype(crane.kokemus){}));
}

// The d4 shows 1, so the dagger's 1d4+1 gives 2 before Borin's strength of 7 is taken into
// account. The expected single point shows the hit still does damage.
TEST_F(Lahitaistelu, HeikonTikariTekeeVahintaanYhden) {
  g(oma, 1).voima = 7;
  heitot(30, 1);
  lyo(peli, kone, 1);
  EXPECT_EQ(peli.naytto.teksti,
            std::string{alku} +
                "Borin osuu  tehden vahinkoa 1 pisteen.\n"
                "Vaatteet suojaa 0 pisteen verran, joten Crane kärsii 1 pisteen vahinkoa ja on "
                "siten lievästi haavoittunut.\n");
  EXPECT_EQ(g(kone, 1).kesto_nyt, 19);
}

// The d4 shows 4: 4 + 1 for the dagger + 1 for strength 12 gives 6. Armour 4 and the protection
// spell together stop 6, so nothing gets through and the no-damage picture 7 appears.
TEST_F(Lahitaistelu, PanssariJaSuojaloitsuPysayttavatKuusi) {
  g(oma, 1).voima = 12;  // +1
  Gladiaattori& crane = g(kone, 1);
  crane.panssari = 4;
  crane.vaikutus[1] = {0, loitsuTyypilla(peli.luettelot, tyyppi_suojaus, 2), 5, 1};
  heitot(30, 4);
  lyo(peli, kone, 1);
  EXPECT_EQ(peli.naytto.teksti,
            std::string{alku} +
                "Borin osuu  tehden vahinkoa 6 pistettä.\n"
                "Rengashaarniska ja suojaloitsu suojaavat 6 pisteen verran, joten vahinkoa ei "
                "pääse läpi.\n");
  EXPECT_EQ(crane.kesto_nyt, 20);
  EXPECT_EQ(efekti(kone, 1).kuva, 7);
}

// The parry drops to 35 − 20 = 15, so the chance is 75% and the roll of 30 hits. The damage is 3 +
// 1 = 4, taking 3 to −1. The blow counts as a knockdown for Borin, moves morale by one each way
// and leaves Crane lying with a lasting effect.
TEST_F(Lahitaistelu, TyrmaysKirjataan) {
  Gladiaattori& crane = g(kone, 1);
  crane.kesto_nyt = 3;  // badly wounded: his parry is 20 lower
  heitot(30, 3);
  lyo(peli, kone, 1);
  EXPECT_EQ(crane.kesto_nyt, -1);
  EXPECT_NE(peli.naytto.teksti.find("Crane kärsii 4 pistettä vahinkoa ja on siten tajuton.\n"),
            std::string::npos);
  EXPECT_EQ(g(oma, 1).kaadot, 1);
  EXPECT_EQ(g(oma, 1).moraali, 1.0F);
  EXPECT_EQ(crane.moraali, -1.0F);
  EXPECT_EQ(crane.loukkaantunut, 1);
  EXPECT_TRUE(peli.naytto.areena.se[static_cast<std::size_t>(hahmo(kone, 1))].makaa);
  EXPECT_FALSE(efekti(kone, 1).ohimeneva);
}

// With the month's race, the same critical roll gives (3 + 1) × 4 = 16, though the text still says
// tuplavahingon. Both quick and ordinary rounds do this.
TEST_F(Lahitaistelu, KuukaudenRotuNelinkertaistaaKriittisen) {
  peli.maailma.kuukauden_rotu = g(oma, 1).rotu;
  for (const int16_t pika : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(pika);
    // Only this pass's messages may be counted, so the recorded events are cleared first.
    esitys.tapahtumat.clear();
    peli.maailma.taistelu.pikakierros = pika;
    peli.vuoro.ok_odottaa = false;
    g(kone, 1).kesto_nyt = 20;
    heitot(5, 3);
    lyo(peli, kone, 1);
    EXPECT_NE(peli.naytto.teksti.find("tehden tuplavahingon 16 pistettä.\n"), std::string::npos);
    // The god speaks only when the player reads along; a quick round waits for nothing.
    const auto viestit = esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti);
    EXPECT_EQ(viestit, pika == 0 ? std::vector<std::string>{kuukaudenJumala(g(oma, 1).rotu)}
                                 : std::vector<std::string>{});
    EXPECT_EQ(peli.vuoro.ok_odottaa, pika == 0);
  }
}

// Row 0 is the arena edge, so a push moves Crane nowhere. The wall's extra damage is added to the
// blow before the armour of 2 is subtracted.
TEST_F(Lahitaistelu, SeinaanTonaisynLisavahinkoEnnenPanssaria) {
  Gladiaattori& borin = aseta(oma, 1, 2, 1);
  borin.lahiase_laji = 4;
  borin.lahiase = 5;  // Moukari 2d6
  borin.kyky[1][4] = 40;
  Gladiaattori& crane = aseta(kone, 1, 2, 0);
  crane.rotu = rotunro::goblin;  // size 6
  crane.lahiase_laji = 0;
  crane.panssari = 2;
  crane.kesto = crane.kesto_nyt = 60;
  // A hit (not critical) of at least 7, which pushes Crane into the wall behind him.
  kylva(siemenJolle([](Noppa& n) {
    const int r = n.noppa(100);
    return r > 9 && r <= 90 && n.noppa(6) + n.noppa(6) >= 7;
  }));
  // The copied dice replay lyo's own draws: the d100, two d6, then d(6 × distance). Example: a
  // blow of 9 gives distance (9 − 6) / 3 + 1 = 2, a d12 for the wall, and 9 + lisa − 2 getting
  // through.
  Noppa ennuste = peli.noppa;
  ennuste.noppa(100);
  const int isku = ennuste.noppa(6) + ennuste.noppa(6);
  const int matka = (isku - 6) / 3 + 1;
  const int lisa = ennuste.noppa(6 * matka);
  const int lapi = isku + lisa - 2;

  lyo(peli, kone, 1);
  const std::string& k = peli.naytto.teksti;
  EXPECT_NE(k.find("Crane törmää ulveran seinään, mikä aiheuttaa" + muunna(lisa) + pisteSana(lisa) +
                   " lisävahinkoa.\nBesaittuhaarniska suojaa 2 pisteen verran, joten Crane kärsii" +
                   muunna(lapi) + pisteSana(lapi) + " vahinkoa"),
            std::string::npos)
      << k;
  EXPECT_EQ(crane.kesto_nyt, 60 - lapi);
  EXPECT_EQ(crane.paikka_y, 0);
}

}  // namespace
}  // namespace ulvera
