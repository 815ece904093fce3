// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/liike.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "areenakehys.h"
#include "battle/vuorot.h"

namespace ulvera {
namespace {

// Karhut (side 1) places 1 and 2, Sudet (side 2) places 1 and 2; Karhut slot 1 acts.
class Liike : public Areenakehys {
 protected:
  // After setup, Karhut 1 stands at (2,2), Karhut 2 at (3,2) and a Sudet gladiator at (3,7), as
  // the tests below rely on.
  Liike() {
    muodostelma(karhut, {1, 2});
    muodostelma(sudet, {1, 2});
    aloitaTaistelu(peli, karhut, sudet);
    vuoroon(karhut, 1);
  }
  std::pair<int, int> ruutu(int16_t t, int16_t g) { return {glad(t, g).paikka_x, glad(t, g).paikka_y}; }
  // True while the acting gladiator is still Karhut slot 1. Every refused move must leave it true,
  // and every completed move must make it false.
  bool vuoroPysyi() { return peli.maailma.nykyjoukkue == karhut && peli.maailma.nykyglad == 1; }
};

// Direction 7 is one row down, so (2,2) becomes (2,3). Figure 0's y coordinate follows the
// gladiator.
TEST_F(Liike, AskelSiirtaaJaAntaaVuoron) {
  liiku(peli, 7);
  EXPECT_EQ(ruutu(karhut, 1), std::pair(2, 3));
  EXPECT_EQ(peli.naytto.areena.se[0].y, 3);
  EXPECT_FALSE(vuoroPysyi());
}

// Direction 3 is left and 7 is down. Leaving through column 0 or row 9 produces a message, not
// commentary. A stop spell in vaikutus[4] blocks even a swap with a team-mate, and it is reported
// in the commentary.
TEST_F(Liike, KieltaytymisetPitavatVuoron) {
  struct Tapaus {
    const char* nimi;
    std::pair<int, int> ruutu;
    int suunta;
    bool pysaytys;
    std::string viesti, kommentti;
  };
  const std::vector<Tapaus> tapaukset = {
      {"sarakkeesta 0 vasemmalle", {0, 4}, 3, false, "Ulveralta ei voi paeta!", ""},
      {"riviltä 9 alas", {3, 9}, 7, false, "Ulveralta ei voi paeta!", ""},
      {"pysäytetty tyhjään", {2, 2}, 7, true, "", "Gladiaattorissa on Pysäytysloitsu eikä hän voi sen takia liikkua."},
      {"pysäytetty toverin kanssa", {2, 2}, 5, true, "", "Gladiaattorissa on Pysäytysloitsu eikä hän voi sen takia liikkua."},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    ruutuun(karhut, 1, static_cast<int16_t>(t.ruutu.first), static_cast<int16_t>(t.ruutu.second));
    // The slot is set in every case, with spell 0 when not stopped. This way a stop spell from the
    // previous case cannot leak into the edge cases.
    glad(karhut, 1).vaikutus[4] = {0, t.pysaytys ? int16_t{20} : int16_t{0}, 3, 1};
    esitys.tapahtumat.clear();
    // Clears the commentary so that the expected empty text proves an edge refusal writes none.
    naytaKommentti(peli, "");
    liiku(peli, t.suunta);
    EXPECT_EQ(ruutu(karhut, 1), t.ruutu);
    EXPECT_TRUE(vuoroPysyi());
    const auto viestit = esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti);
    EXPECT_EQ(viestit.empty() ? std::string{} : viestit.front(), t.viesti);
    EXPECT_EQ(peli.naytto.teksti, t.kommentti);
  }
}

// Direction 5 is right. The team-mate at (3,2) and the mover trade squares, and the turn passes.
TEST_F(Liike, TovereidenKanssaVaihdetaanPaikkaa) {
  liiku(peli, 5);  // (2,2) -> team-mate at (3,2)
  EXPECT_EQ(ruutu(karhut, 1), std::pair(3, 2));
  EXPECT_EQ(ruutu(karhut, 2), std::pair(2, 2));
  EXPECT_FALSE(vuoroPysyi());
}

// An enemy with health below 1 lies down and can be swapped with like a team-mate. His lying
// picture on effect 6 is kept visible and moves with him to row 2.
TEST_F(Liike, MakaavanVihollisenKanssaVaihdetaanJaMakuukuvaSeuraa) {
  ruutuun(sudet, 1, 2, 3);
  glad(sudet, 1).kesto_nyt = -12;
  liiku(peli, 7);
  EXPECT_EQ(ruutu(karhut, 1), std::pair(2, 3));
  EXPECT_EQ(ruutu(sudet, 1), std::pair(2, 2));
  const Efektikuva& ef = peli.naytto.areena.ef[6];
  EXPECT_TRUE(ef.nakyva);
  EXPECT_FALSE(ef.ohimeneva);
  EXPECT_EQ(ef.kuva, 12);
  EXPECT_EQ(peli.naytto.areena.se[6].y, 2);
}

TEST_F(Liike, KukaRuudussaToisenJoukkueenNakokulmasta) {
  // With Karhut acting, Karhut slot 2 at (3,2) comes back as −2 and the Sudet slot 2 at (3,7) as
  // 2. An empty square gives 0, and so do coordinates far off the arena.
  EXPECT_EQ(kukaRuudussa(peli.maailma, 3, 2), -2);
  EXPECT_EQ(kukaRuudussa(peli.maailma, 3, 7), 2);
  EXPECT_EQ(kukaRuudussa(peli.maailma, 5, 5), 0);
  EXPECT_EQ(kukaRuudussa(peli.maailma, -90, -90), 0);
}

// The struck gladiator Sudet 1 stands below the striker Karhut 1 in an open column.
class Tonaisy : public Liike {
 protected:
  // The two other gladiators are moved to column 6, leaving column 3 open below the striker at
  // (3,0) and the struck at (3,1).
  Tonaisy() {
    ruutuun(karhut, 2, 6, 0);
    ruutuun(sudet, 2, 6, 9);
    ruutuun(karhut, 1, 3, 0);
    ruutuun(sudet, 1, 3, 1);
  }
  Tonaisu lyo(int16_t laji, int n) {
    glad(karhut, 1).lahiase_laji = laji;
    // The striker's weapon kind alone picks the rule. The push value n is passed in directly, and
    // the commentary collects in kommentti.
    return tonaise(peli, sudet, 1, n, kommentti);
  }
  std::string kommentti;
};

TEST_F(Tonaisy, MatkaAseenLajinMukaan) {
  struct Tapaus {
    int16_t laji;
    int n;
    int y;
  };
  // A mace blow of 14 against a race of size 5 pushes four squares; a spear never.
  const Tapaus tapaukset[] = {{4, 14 - 5, 5}, {1, 40, 1}, {0, 6, 2}, {2, 7, 3}, {3, 5, 3}, {4, 0, 1}};
  for (const Tapaus& t : tapaukset) {
    // Combines kind and n into one label, e.g. 409 for the mace at 9.
    SCOPED_TRACE(t.laji * 100 + t.n);
    ruutuun(sudet, 1, 3, 1);
    const Tonaisu tulos = lyo(t.laji, t.n);
    EXPECT_EQ(ruutu(sudet, 1), std::pair(3, t.y));
    EXPECT_EQ(peli.naytto.areena.se[6].y, t.y);
    EXPECT_EQ(tulos.lisavahinko, 0);
  }
  EXPECT_EQ(kommentti, "");
}

TEST_F(Tonaisy, SeinaPysayttaaJaLisaaVahinkoa) {
  ruutuun(karhut, 1, 3, 7);
  ruutuun(sudet, 1, 3, 8);
  std::vector<int> lisat;
  // Two hundred seeds show the wall's extra damage spanning exactly 1 to 12. That is a d12, i.e.
  // d(6 × 2) for the distance of 2.
  for (uint32_t s = 1; s <= 200; ++s) {
    peli.noppa.kylva(s);
    kommentti.clear();
    const Tonaisu tulos = lyo(4, 3);  // distance 2, the wall after one square
    EXPECT_EQ(ruutu(sudet, 1), std::pair(3, 9));
    EXPECT_EQ(tulos.tormatty_glad, 0);
    EXPECT_EQ(kommentti, "Crane törmää ulveran seinään, mikä aiheuttaa " + std::to_string(tulos.lisavahinko) +
                             (tulos.lisavahinko == 1 ? " pisteen" : " pistettä") + " lisävahinkoa.\n");
    lisat.push_back(tulos.lisavahinko);
    // Puts Crane back at row 8 so that each seed pushes from the same square.
    ruutuun(sudet, 1, 3, 8);
  }
  EXPECT_EQ(*std::min_element(lisat.begin(), lisat.end()), 1);
  EXPECT_EQ(*std::max_element(lisat.begin(), lisat.end()), 12);
}

TEST_F(Tonaisy, TormattyMakaavaEiTuoKaatoa) {
  ruutuun(sudet, 2, 3, 3);
  glad(sudet, 2).kesto_nyt = 0;
  // A mace at 9 would push four squares, but Drake lies at (3,3), so Crane stops at (3,2). Both
  // take the same extra damage, and Drake's health before the hit, 0, is recorded.
  const Tonaisu tulos = lyo(4, 9);
  EXPECT_EQ(ruutu(sudet, 1), std::pair(3, 2));
  ASSERT_EQ(tulos.tormatty_glad, 2);
  EXPECT_EQ(tulos.tormatty_joukkue, sudet);
  EXPECT_EQ(tulos.tormatty_vahinko, tulos.lisavahinko);
  EXPECT_EQ(tulos.tormatty_kesto, 0);
  EXPECT_EQ(kommentti, "Crane törmää gladiaattoriin nimeltä Drake aiheuttan kummallekin " +
                           std::to_string(tulos.lisavahinko) + (tulos.lisavahinko == 1 ? " pisteen" : " pistettä") +
                           " lisävahinkoa.\n");
  kommentti.clear();
  // Drake was already down, so the damage takes him from 0 to −lisa but gives the striker no
  // knockdown. The injury is lisa / 8 + 1, e.g. 1 for 5 points and 2 for 8.
  tonaisyvahinko(peli, tulos, kommentti);
  EXPECT_EQ(glad(sudet, 2).kesto_nyt, -tulos.lisavahinko);
  EXPECT_EQ(glad(karhut, 1).kaadot, 0);
  EXPECT_EQ(glad(sudet, 2).loukkaantunut, tulos.lisavahinko / 8 + 1);
}

TEST_F(Tonaisy, OmanToverinTyrmaysLuetaanLyojalle) {
  ruutuun(karhut, 2, 3, 2);
  glad(karhut, 2).kesto_nyt = 1;
  // A push of 1 moves one square, to (3,2), where Ace stands. Any extra damage takes his health of
  // 1 below 1. That knockdown is credited to the striker even though the victim is his own
  // team-mate.
  const Tonaisu tulos = lyo(0, 1);  // one square, then the team-mate
  ASSERT_EQ(tulos.tormatty_joukkue, karhut);
  kommentti.clear();
  tonaisyvahinko(peli, tulos, kommentti);
  EXPECT_EQ(glad(karhut, 1).kaadot, 1);
  EXPECT_EQ(kommentti, "Ace kärsi " + std::to_string(tulos.lisavahinko) + (tulos.lisavahinko == 1 ? " pisteen" : " pistettä") +
                           " vahinkoa tönäisystä ja on siten tajuton.\n");
}

TEST_F(Tonaisy, PanssariPysayttaaTormaysvahingon) {
  glad(karhut, 2).panssari = 10;  // the best armour stops any collision
  ruutuun(karhut, 2, 3, 2);
  // Ace's armour 10 absorbs all the collision damage, so his health stays at 20 and effect 1 shows
  // the no-damage picture 7.
  const Tonaisu tulos = lyo(0, 1);
  kommentti.clear();
  tonaisyvahinko(peli, tulos, kommentti);
  EXPECT_EQ(glad(karhut, 2).kesto_nyt, 20);
  EXPECT_EQ(kommentti, "Ace ei kärsinyt vahinkoa tönäisystä.\n");
  EXPECT_EQ(peli.naytto.areena.ef[1].kuva, 7);
}

}  // namespace
}  // namespace ulvera
