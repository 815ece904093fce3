// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/manageri.h"

#include <gtest/gtest.h>

#include "economy/huutokauppa_vuorot.h"
#include "economy/varusteet.h"
#include "magic/loitsukirja.h"
#include "manageri_kehys.h"

namespace ulvera {
namespace {

// Quick: speed above strength; sword his best melee class, crossbow his missile class.
Gladiaattori nopea() {
  Gladiaattori g = paljas("Nopea", 10, 14);
  g.kyky[1][laji_miekka] = 20;
  g.kyky[2][laji_miekka] = 15;
  g.kyky[1][laji_varsijousi] = 25;
  return g;
}

// Strong: strength equal to speed counts as strong; axe his best class.
Gladiaattori vahva() {
  Gladiaattori g = paljas("Vahva", 14, 14);
  g.kyky[1][laji_kirves] = 30;
  g.kyky[1][laji_jousi] = 40;
  return g;
}

using Varustelu = Managerikehys;

// Plenty of money: the missile weapon and armour come by the random choice, the
// melee weapon of a quick gladiator by the cheapest row, at list prices.
TEST_F(Varustelu, NopeaSaaHeittoaseenPanssarinJaHalvimmanLahiaseen) {
  for (uint32_t siemen = 1; siemen <= 50; ++siemen) {
    SCOPED_TRACE(siemen);
    joukkue().lkm = 0;
    lisaa(nopea());
    aseta(1, 100000);
    peli.noppa.kylva(siemen);
    varustaGladiaattori(peli, t, 1, Varustus::Tayta);
    const Gladiaattori& g = glad(1);
    EXPECT_EQ(g.heittoase_laji, laji_varsijousi);
    EXPECT_GE(g.heittoase, 2);
    EXPECT_GE(g.panssari, 2);
    EXPECT_EQ(g.lahiase_laji, laji_miekka);
    EXPECT_EQ(g.lahiase, 2);
    EXPECT_EQ(g.loitsut[1][1], 0);  // mana 10 earns no spell
    EXPECT_EQ(joukkue().rahat, 100000 - hinta(laji_varsijousi, g.heittoase) -
                                   hinta(laji_panssari, g.panssari) - hinta(laji_miekka, 2));
  }
}

// The melee weapon comes last, from the cheapest row that the money left covers.
TEST_F(Varustelu, NopeanLahiaseHalvimmaltaRivilta) {
  Gladiaattori g = nopea();
  g.heittoase_laji = laji_jousi;
  g.heittoase = 1;
  g.panssari = 1;
  lisaa(g);
  aseta(1, hinta(laji_miekka, 2) - 1);
  varustaGladiaattori(peli, t, 1, Varustus::Tayta);
  EXPECT_EQ(glad(1).lahiase_laji, 0);
  aseta(1, hinta(laji_miekka, 4));
  varustaGladiaattori(peli, t, 1, Varustus::Tayta);
  EXPECT_EQ(glad(1).lahiase_laji, laji_miekka);
  EXPECT_EQ(glad(1).lahiase, 2);
}

TEST_F(Varustelu, VahvaEiKoskaanSaaHeittoasetta) {
  for (uint32_t siemen = 1; siemen <= 30; ++siemen) {
    joukkue().lkm = 0;
    lisaa(vahva());
    aseta(2, 100000);
    peli.noppa.kylva(siemen);
    varustaGladiaattori(peli, t, 1, Varustus::Tayta);
    EXPECT_EQ(glad(1).heittoase, 0) << siemen;
    EXPECT_EQ(glad(1).lahiase_laji, laji_kirves);
    EXPECT_GE(glad(1).lahiase, 2);
    EXPECT_LE(glad(1).lahiase, 8);
    EXPECT_GE(glad(1).panssari, 2);
  }
}

TEST_F(Varustelu, IlmanLahitaistelutaitojaEiLahiasetta) {
  lisaa(paljas("Taidoton", 12, 10));
  lisaa(paljas("Nopea taidoton", 10, 12));
  aseta(1, 100000);
  varustaGladiaattori(peli, t, 1, Varustus::Tayta);
  varustaGladiaattori(peli, t, 2, Varustus::Tayta);
  for (int16_t g = 1; g <= 2; ++g) {
    EXPECT_EQ(glad(g).lahiase_laji, 0);
    EXPECT_EQ(glad(g).lahiase, 1);
    EXPECT_GE(glad(g).panssari, 2);
  }
  EXPECT_EQ(glad(1).heittoase, 0);
  EXPECT_EQ(glad(2).heittoase_laji, laji_jousi);
}

// Filling only buys for an empty place; nothing is traded in.
TEST_F(Varustelu, TayttoEiVaihdaOlemassaOlevaa) {
  Gladiaattori g = nopea();
  g.heittoase_laji = laji_jousi;
  g.heittoase = 1;
  g.lahiase_laji = laji_keihas;
  g.lahiase = 1;
  lisaa(g);
  aseta(1, 100000);
  varustaGladiaattori(peli, t, 1, Varustus::Tayta);
  EXPECT_EQ(glad(1).heittoase_laji, laji_jousi);
  EXPECT_EQ(glad(1).heittoase, 1);
  EXPECT_EQ(glad(1).lahiase_laji, laji_keihas);
  EXPECT_EQ(glad(1).lahiase, 1);
  EXPECT_EQ(joukkue().rahat, 100000 - hinta(laji_panssari, glad(1).panssari));
}

// A new division 4 team buys from rows 1..3 only, and nothing without money.
TEST_F(Varustelu, Divisioona4OstaaVainRiveilta1_3) {
  for (uint32_t siemen = 1; siemen <= 40; ++siemen) {
    joukkue().lkm = 0;
    lisaa(nopea());
    lisaa(vahva());
    aseta(4, 1000);
    peli.noppa.kylva(siemen);
    kuukausivarustelu(peli, t);
    for (int16_t g = 1; g <= 2; ++g) {
      EXPECT_LE(glad(g).lahiase, 3) << siemen;
      EXPECT_LE(glad(g).heittoase, 3) << siemen;
      EXPECT_LE(glad(g).panssari, 3) << siemen;
      EXPECT_GE(glad(g).panssari, 1) << siemen;
    }
    EXPECT_GE(joukkue().rahat, 0);
  }
  joukkue().lkm = 0;
  lisaa(nopea());
  aseta(4, -50);
  kuukausivarustelu(peli, t);
  EXPECT_EQ(glad(1), nopea());
  EXPECT_EQ(joukkue().rahat, -50);
}

TEST_F(Varustelu, KuukausivarusteluVainTietokoneelle) {
  lisaa(vahva());
  lisaa(nopea());
  aseta(1, 100000);
  joukkue().tietokone = 0;
  kuukausivarustelu(peli, t);
  EXPECT_EQ(glad(1), vahva());
  EXPECT_EQ(joukkue().rahat, 100000);
  joukkue().tietokone = 1;
  kuukausivarustelu(peli, t);
  EXPECT_NE(glad(1).panssari, 0);
  EXPECT_NE(glad(2).panssari, 0);
}

// A full division 1 team: every place at row 7 or below is raised to the dearest
// affordable row; a place at row 8 or above is left alone.
class Parannus : public Managerikehys {
 protected:
  void taysi(int16_t divisioona, int32_t rahat, int16_t rivi) {
    for (int i = 0; i < maksimijoukkue; ++i) {
      Gladiaattori g = vahva();
      g.lahiase_laji = laji_kirves;
      g.lahiase = rivi;
      g.panssari = rivi;
      lisaa(g);
    }
    aseta(divisioona, rahat);
  }
};

TEST_F(Parannus, KorkeinRiviMatalanTilalle) {
  taysi(1, 1000000, 7);
  glad(2).panssari = 8;
  parannuskierros(peli, t);
  for (int16_t g = 1; g <= maksimijoukkue; ++g) {
    EXPECT_EQ(glad(g).lahiase, 10) << g;
    EXPECT_EQ(glad(g).panssari, g == 2 ? 8 : 10) << g;
    EXPECT_EQ(glad(g).heittoase, 0) << g;
  }
}

// The old item goes at 75 % of its list price.
TEST_F(Parannus, VanhaVaihdossa) {
  taysi(1, 1000000, 7);
  joukkue().lkm = maksimijoukkue;
  parannuskierros(peli, t);
  const int32_t yhdelle = hinta(laji_kirves, 10) - myyntiarvo(peli.luettelot, laji_kirves, 7) +
                          hinta(laji_panssari, 10) - myyntiarvo(peli.luettelot, laji_panssari, 7);
  int32_t loitsuihin = 0;  // the upgrade also fills the spell slot that mana 10 earns
  for (int16_t g = 1; g <= maksimijoukkue; ++g) {
    EXPECT_NE(glad(g).loitsut[1][1], 0);
    loitsuihin += loitsunHinta(peli.luettelot, glad(g).loitsut[1][1]);
  }
  EXPECT_EQ(joukkue().rahat, 1000000 - maksimijoukkue * yhdelle - loitsuihin);
}

TEST_F(Parannus, EhdotJoukkueelle) {
  struct Tapaus {
    const char* nimi;
    int16_t divisioona;
    int16_t lkm;
    int32_t rahat;
    bool paranee;
  };
  const Tapaus tapaukset[] = {
      {"kahdeksan gladiaattoria", 1, 8, 1000000, false},
      {"alle puolet keihaasta", 1, 9, 1766, false},
      {"puolet keihaasta", 1, 9, 1767, true},
      {"divisioona 4 puolikas pyoristamatta", 4, 9, 102, false},
      {"divisioona 4", 4, 9, 103, true},
  };
  for (const auto& c : tapaukset) {
    SCOPED_TRACE(c.nimi);
    joukkue().lkm = 0;
    taysi(c.divisioona, c.rahat, 0);
    joukkue().lkm = c.lkm;
    parannuskierros(peli, t);
    EXPECT_EQ(glad(1).panssari != 0, c.paranee);
  }
}

// The fist has row 1, above division 4's top row 3 less 3: its melee weapon is never
// upgraded, and neither is a place whose best row would not be higher.
TEST_F(Parannus, EiParannettavaa) {
  taysi(4, 100000, 0);
  glad(1).lahiase_laji = 0;
  glad(1).lahiase = 1;
  parannuskierros(peli, t);
  EXPECT_EQ(glad(1).lahiase_laji, 0);
  EXPECT_EQ(glad(1).panssari, 3);

  joukkue().lkm = 0;
  taysi(1, 1000000, 5);
  aseta(1, hinta(laji_panssari, 6) - 1);  // the best affordable armour is no better
  glad(1).lahiase_laji = 0;               // nor is there a melee class to buy for
  glad(1).kyky = {};
  glad(1).loitsut[1] = {0, 1, 40};  // and his one spell slot is taken
  const Gladiaattori ennen = glad(1);
  varustaGladiaattori(peli, t, 1, Varustus::Paranna);
  EXPECT_EQ(glad(1), ennen);
}

// The after-auction care leaves a human team alone.
TEST_F(Parannus, HuutokaupanJalkeenIhmisjoukkueelleEiMitaan) {
  taysi(1, 1000000, 0);
  joukkue().tietokone = 0;
  huutokaupanJalkeen(peli, t);
  EXPECT_EQ(joukkue().rahat, 1000000);
  EXPECT_EQ(glad(1).panssari, 0);
}

// The end of the auction gives every full, rich computer team its upgrades and school.
TEST_F(Parannus, HuutokaupanLopussaParannusJaKoulu) {
  taysi(1, 1000000, 0);
  peli.maailma.varvays = 1;
  lopetaHuutokauppa(peli);
  EXPECT_EQ(peli.maailma.varvays, 0);
  EXPECT_EQ(glad(1).panssari, 10);
  EXPECT_GT(glad(1).voima + glad(1).nopeus + glad(1).mana + glad(1).kesto, 14 + 14 + 10 + 15);
}

}  // namespace
}  // namespace ulvera
