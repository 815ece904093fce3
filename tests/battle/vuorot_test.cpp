// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/vuorot.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/areena.h"
#include "areenakehys.h"
#include "kulku/nappaimet.h"
#include "../ui/nakyva.h"

namespace ulvera {
namespace {

using Vuorot = Areenakehys;

TEST_F(Vuorot, AsetusPaikoilleenJaOdottaaOkta) {
  muodostelma(karhut, {2, 5});
  muodostelma(sudet, {1});
  aloitaTaistelu(peli, karhut, sudet);

  const auto& se = peli.naytto.areena.se;
  for (int f = 0; f < 6; ++f) EXPECT_EQ(se[f].nakyva, f == 1 || f == 4) << f;
  const auto ruutu = [&se](int f) { return std::pair<int, int>{se[f].x, se[f].y}; };
  EXPECT_EQ(ruutu(1), std::pair(3, 2));
  EXPECT_EQ(ruutu(4), std::pair(3, 1));
  EXPECT_TRUE(se[6].nakyva);
  EXPECT_EQ(ruutu(6), std::pair(2, 7));
  // Left out of the formation: off the arena and never found on a square.
  EXPECT_EQ(glad(karhut, 3).paikka_x, poissa_areenalta);
  EXPECT_EQ(glad(karhut, 3).paikka_y, poissa_areenalta);
  EXPECT_EQ(hahmoRuudussa(peli.maailma, -90, -90, nullptr), 0);

  EXPECT_EQ(peli.naytto.areena.tausta, 3);  // side 1's division in a league match
  EXPECT_EQ(peli.naytto.komennot.battlejoukkueet, "Karhut vs.\nSudet");
  EXPECT_EQ(peli.maailma.kierros, 1);
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[1], "Helmikuu 900 AD (Kierros 1/40)");
  EXPECT_EQ(peli.naytto.teksti,
            "Paina OK aloittaaksesi taistelun!\n\n"
            "Rotujen jumalien välisessä valtataistelussa voitokas rotu on ***RITARI***.");
  EXPECT_TRUE(peli.vuoro.ok_odottaa);
  EXPECT_EQ(peli.maailma.taistelu.aloitus_odottaa, 1);

  taisteluOk(peli);
  EXPECT_EQ(peli.naytto.teksti, "Taistelu alkaa!");
  EXPECT_FALSE(peli.vuoro.ok_odottaa);
  EXPECT_EQ(peli.maailma.nykyjoukkue, sudet);
  EXPECT_TRUE(se[6].kehys);
}

TEST_F(Vuorot, PaikkaIlmanMuodostelmaaIlmoitetaan) {
  muodostelma(karhut, {1});
  muodostelma(sudet, {1});
  glad(sudet, 2).valittu = 1;  // picked but on no place
  glad(sudet, 2).paikka_x = 5;
  aloitaTaistelu(peli, karhut, sudet);
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti), std::vector<std::string>{"Joukkueen 2 Formaatiobugi!!"});
  EXPECT_EQ(glad(sudet, 2).paikka_x, 5);
}

// Every actor passes; the places of the actors in order, as (side, place).
std::vector<std::pair<int, int>> vuorojarjestys(Peli& peli, int vuoroja, const std::function<int16_t()>& paikka) {
  std::vector<std::pair<int, int>> jarjestys;
  for (int i = 0; i < vuoroja; ++i) {
    jarjestys.emplace_back(puoli(peli.maailma, peli.maailma.nykyjoukkue), paikka());
    suuntanappi(peli, suunta_ohita);
  }
  return jarjestys;
}

TEST_F(Vuorot, PuoletVuorottelevatPaikkaPaikalta) {
  muodostelma(karhut, {1, 2, 3});
  muodostelma(sudet, {1, 4});
  aloitaTaistelu(peli, karhut, sudet);
  taisteluOk(peli);
  const auto jarjestys = vuorojarjestys(peli, 6, [this] { return toimijanPaikka(); });
  const std::vector<std::pair<int, int>> odotettu = {{2, 1}, {1, 1}, {2, 4}, {1, 2}, {1, 3}, {2, 1}};
  EXPECT_EQ(jarjestys, odotettu);
  EXPECT_EQ(peli.maailma.kierros, 2);
}

TEST_F(Vuorot, HamattyOhitetaanJaHanenLoitsunsaKuluu) {
  muodostelma(karhut, {1, 2});
  muodostelma(sudet, {1, 2});
  glad(sudet, 1).vaikutus[2] = {0, 9, 3, 1};
  glad(karhut, 2).kesto_nyt = 0;  // lying: never chosen
  aloitaTaistelu(peli, karhut, sudet);
  taisteluOk(peli);
  const auto jarjestys = vuorojarjestys(peli, 3, [this] { return toimijanPaikka(); });
  const std::vector<std::pair<int, int>> odotettu = {{2, 2}, {1, 1}, {2, 2}};
  EXPECT_EQ(jarjestys, odotettu);
  EXPECT_EQ(glad(sudet, 1).vaikutus[2][2], 1);  // two rounds passed over
}

TEST_F(Vuorot, KaikkienOllessaHamattyjaTaisteluJatkuu) {
  muodostelma(karhut, {1, 2});
  muodostelma(sudet, {1});
  for (Gladiaattori* g : {&glad(karhut, 1), &glad(karhut, 2), &glad(sudet, 1)}) g->vaikutus[2] = {0, 9, 2, 1};
  aloitaTaistelu(peli, karhut, sudet);
  taisteluOk(peli);
  // Rounds 1 and 2 pass with nobody able; the confusion is over in round 3.
  EXPECT_EQ(peli.maailma.kierros, 3);
  EXPECT_EQ(peli.maailma.nykyjoukkue, sudet);
  EXPECT_EQ(peli.maailma.nykyglad, 1);
  EXPECT_EQ(glad(karhut, 1).vaikutus[2][1], 0);
}

TEST_F(Vuorot, LoputonHamaysRatkeaaKierrosrajalla) {
  muodostelma(karhut, {1});
  muodostelma(sudet, {1});
  // A spell without rounds left never wears off.
  for (Gladiaattori* g : {&glad(karhut, 1), &glad(sudet, 1)}) g->vaikutus[2] = {0, 9, 0, 1};
  aloitaTaistelu(peli, karhut, sudet);
  taisteluOk(peli);
  EXPECT_EQ(peli.maailma.kierros, kierrosraja);
  EXPECT_NE(peli.maailma.taistelu.voittaja, 0);
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti).size(), 1U);
}

TEST_F(Vuorot, OkNakyvissaVainEnterToimii) {
  muodostelma(karhut, {1});
  muodostelma(sudet, {1});
  aloitaTaistelu(peli, karhut, sudet);
  // Before the first OK nothing but OK moves the battle on.
  const int16_t y = glad(sudet, 1).paikka_y;
  for (Nappain n : {Nappain::Ylos, Nappain::Clear, Nappain::A, Nappain::P}) EXPECT_FALSE(nappainPainettu(peli, n));
  suuntanappi(peli, 1);
  pikakierros(peli);
  EXPECT_EQ(peli.maailma.taistelu.aloitus_odottaa, 1);
  EXPECT_TRUE(nappainPainettu(peli, Nappain::Enter));
  EXPECT_EQ(peli.maailma.nykyjoukkue, sudet);

  // Enter while OK is hidden does nothing.
  EXPECT_FALSE(nappainPainettu(peli, Nappain::Enter));
  EXPECT_EQ(peli.maailma.nykyjoukkue, sudet);

  // After an action with commentary (a blow, shot or spell) the same turn takes no second command.
  naytaOk(peli);
  EXPECT_FALSE(nappainPainettu(peli, Nappain::Ylos));
  suuntanappi(peli, 1);
  EXPECT_EQ(glad(sudet, 1).paikka_y, y);
  EXPECT_EQ(peli.maailma.nykyjoukkue, sudet);
  EXPECT_TRUE(nappainPainettu(peli, Nappain::Enter));
  EXPECT_EQ(peli.maailma.nykyjoukkue, karhut);

  // Without OK the arrow key steps, and the step passes the turn on.
  EXPECT_TRUE(nappainPainettu(peli, Nappain::Alas));
  EXPECT_EQ(glad(karhut, 1).paikka_y, 3);
  EXPECT_EQ(peli.maailma.nykyjoukkue, sudet);
}

TEST_F(Vuorot, KohdettaValittaessaVuoroaEiVoiSiirtaa) {
  muodostelma(karhut, {1});
  muodostelma(sudet, {1});
  aloitaTaistelu(peli, karhut, sudet);
  taisteluOk(peli);
  peli.vuoro.koodi = Ruutu::AmpumisKohde;
  pikakierros(peli);
  naytaOk(peli);
  taisteluOk(peli);
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti),
            (std::vector<std::string>{"Valitse kohde hiirellä.", "Valitse kohde hiirellä."}));
  EXPECT_EQ(peli.maailma.nykyjoukkue, sudet);
  EXPECT_EQ(peli.maailma.taistelu.pikakierros, 0);
}

TEST_F(Vuorot, ViimeisenKaaduttuaOkAntaaVoiton) {
  muodostelma(karhut, {1});
  muodostelma(sudet, {1, 2});
  aloitaTaistelu(peli, karhut, sudet);
  taisteluOk(peli);
  suuntanappi(peli, suunta_ohita);  // side 1 place 1 acts next
  ASSERT_EQ(peli.maailma.nykyjoukkue, karhut);
  glad(sudet, 1).kesto_nyt = glad(sudet, 2).kesto_nyt = -3;  // his blow felled the last one
  naytaOk(peli);
  EXPECT_EQ(peli.maailma.taistelu.voittaja, 0);
  taisteluOk(peli);
  EXPECT_EQ(peli.maailma.taistelu.voittaja, karhut);
  EXPECT_EQ(peli.maailma.taistelu.haviaja, sudet);
  // A decided battle takes no more commands.
  suuntanappi(peli, 7);
  EXPECT_EQ(glad(karhut, 1).paikka_y, 2);
}

TEST_F(Vuorot, KlikkausNayttaaGladiaattorinLomakkeen) {
  muodostelma(karhut, {1});
  muodostelma(sudet, {1, 4});
  aloitaTaistelu(peli, karhut, sudet);
  hahmoaKlikattu(peli, 9);  // side 2 place 4
  EXPECT_EQ(peli.naytto.lomake_joukkue, sudet);
  EXPECT_EQ(peli.naytto.lomake_glad, 2);
}

// After every command the battle waits for something the player can do: a human
// gladiator's command, the OK button, or it is decided.
TEST_F(Vuorot, TietokonettaVastaanTaisteluEiKoskaanJaaOdottamaan) {
  peli.maailma.joukkueet[sudet].tietokone = 1;
  muodostelma(karhut, {1, 2, 3});
  muodostelma(sudet, {1, 2, 3, 4});
  aloitaTaistelu(peli, karhut, sudet);
  int komentoja = 0;
  for (; peli.maailma.taistelu.voittaja == 0 && komentoja < 500; ++komentoja) {
    const bool ok = peli.vuoro.ok_odottaa;
    if (!ok) {
      ASSERT_NE(peli.maailma.nykyglad, 0);
      ASSERT_EQ(peli.maailma.nykyjoukkue, karhut);
      EXPECT_TRUE(peli.naytto.areena.se[static_cast<std::size_t>(hahmoindeksi(peli.maailma, karhut, peli.maailma.nykyglad))].kehys);
    }
    if (ok) taisteluOk(peli);
    else if (komentoja % 3 == 0) suuntanappi(peli, suunta_ohita);
    else pikakierros(peli);
    ASSERT_EQ(peli.maailma.taistelu.pikakierros, 0);
  }
  EXPECT_NE(peli.maailma.taistelu.voittaja, 0);
}

TEST_F(Vuorot, VaikutuksetKuluvatJaLoppuvat) {
  Gladiaattori& g = glad(karhut, 1);
  g.vaikutus[1] = {0, 5, 1, 2};
  g.vaikutus[4] = {0, 7, 2, 1};
  g.vaikutus[6] = {0, 8, 0, 1};  // no rounds: stays
  kulutaVaikutukset(peli, karhut, 1);
  EXPECT_EQ(g.vaikutus[1], (std::array<int16_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(g.vaikutus[4], (std::array<int16_t, 4>{0, 7, 1, 1}));
  EXPECT_EQ(g.vaikutus[6], (std::array<int16_t, 4>{0, 8, 0, 1}));
}

}  // namespace
}  // namespace ulvera
